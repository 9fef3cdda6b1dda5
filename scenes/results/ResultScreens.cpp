/*
 * Gives the result, revive, pause, settings and offer panels their controllers and connects these
 * to the widgets, found by path under each panel's root. The kScreens table pairs a layout name
 * with its bind function, and BuildResultScreens walks it to build the panels under the registry.
 * Binders hand their panel over to a UIInstance slot, and panels that open one another go through
 * those slots at press time, so they need not exist yet when a button is bound. Renaming an object
 * in a layout means changing its path here too.
 */
#include "scenes/results/ResultScreens.h"

#include <stdexcept>
#include <string>

#include "ads/ButtonBuyNoAdsController.h"
#include "ads/ButtonRestoreController.h"
#include "ads/PurchaseSettings.h"
#include "audio/ButtonSounds.h"
#include "audio/MusicManager.h"
#include "audio/SoundManager.h"
#include "core/UIAnim.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiBind.h"
#include "frontend/PopupSelectLanguageController.h"
#include "frontend/RewardItemController.h"
#include "frontend/SelectLanguageBtn.h"
#include "frontend/ShowLocallizationFirstTime.h"
#include "frontend/TimerController.h"
#include "frontend/UIBonusJumpMode.h"
#include "frontend/UIBonusReward.h"
#include "frontend/UIBuyNoAdsController.h"
#include "frontend/UIInstance.h"
#include "frontend/UIJumpBadController.h"
#include "frontend/UIJumpSuccessController.h"
#include "frontend/UILevelCompleteController.h"
#include "frontend/UILevelFailController.h"
#include "frontend/UIPauseJumpController.h"
#include "frontend/UIPauseRampController.h"
#include "frontend/UIPauseSPCityController.h"
#include "frontend/UIRate.h"
#include "frontend/UIReviveController.h"
#include "frontend/UIReviveJumpModeController.h"
#include "frontend/UISettingControler.h"
#include "scenes/menu/ScreenBinding.h"
#include "sdk/store/IAPButton.h"

namespace scenes::results {
namespace {

using namespace Base::Brimwood;
using Base::UIAnim;
using engine::GameObject;
using engine::Ref;
using engine::ui::Button;
using engine::ui::Text;
using engine::ui::UiBind;
using menu::AddVariant;
using menu::AnimOf;
using menu::CloseOn;
using menu::Objects;
using menu::PartTemplate;
using menu::RegisterPanel;
using menu::Registry;
using menu::RegistryOf;
using menu::ScreenEntry;
using menu::ScreenKind;
using menu::Texts;

// Names the GameObject type once, so the binders below can fetch plain objects by path.
Ref<GameObject> Object(GameObject& root, const std::string& path) {
  return UiBind::Find<GameObject>(root, path);
}

/// A press on `path` hides the panel of `root` and, once it is gone, shows the registry's `slot`.
void OpenOn(GameObject& root, const std::string& path, Ref<UIAnim> UIInstance::*slot) {
  // Held as a Ref because the press comes long after binding, when the panel may be gone.
  Ref<UIAnim> anim(AnimOf(root));
  UiBind::Find<Button>(root, path).onClick.Add([anim, slot] {
    UIInstance* registry = Registry();
    // The target slot is checked before hiding; with an empty slot the press does nothing and the
    // current panel stays up.
    if (!anim || registry == nullptr || !(registry->*slot)) return;
    anim->Hide([slot] {
      // Looked up again because the registry or the target may have gone while the hide animation
      // ran.
      if (UIInstance* live = Registry(); live && (live->*slot)) (live->*slot)->Show();
    });
  });
}

// Binds the "RewardItem" part from kParts, which the level-complete and jump-success panels take
// as their row template. Its paths start at the row itself, without the "Panel/" the screens use.
void BindRewardItem(GameObject& root) {
  auto& row = root.AddComponent<RewardItemController>();
  row.title = UiBind::Find<Text>(root, "Title");
  row.reward = UiBind::Find<Text>(root, "Reward");
}

// The lists come from a path stem, a count and, for objects, a suffix, so the counts here (3 main
// stars, 2 sub-missions) must match the layout.
void BindLevelComplete(GameObject& root) {
  auto& screen = root.AddComponent<UILevelCompleteController>();
  screen.UIAnim = AnimOf(root);
  screen.btnNext = UiBind::Find<Button>(root, "Panel/BtnNext");
  screen.mainMissionStars = Objects(root, "Panel/MainStars/Star", 3, "/Gold");
  // Uses the same stem and count as submissionTxt below, so the star and the text of a sub-mission
  // sit at the same index.
  screen.subMissionStars = Objects(root, "Panel/SubMissions/Sub", 2, "/Slot/Star");
  screen.submissionTxt = Texts(root, "Panel/SubMissions/Sub", 2);
  screen.rewardItemContainer = UiBind::Find<engine::Transform>(root, "Panel/Rewards");
  // The template is looked up by name in ResultParts, so the string must match the entry in
  // kParts.
  screen.rewardItemTemplate = PartTemplate(ResultParts(), "RewardItem");
  screen.totalText = UiBind::Find<Text>(root, "Panel/TotalRow/Total/Text");
  RegisterPanel(root, &UIInstance::UILevelCompleteRampMode);
}

// The half shared by the two bonus screens. It works on the base class, so both layouts must offer
// these paths; the button that differs is bound by the caller.
void BindBonus(GameObject& root, UIBonusBase& screen) {
  screen.UIAnim = AnimOf(root);
  screen.btnX3 = UiBind::Find<Button>(root, "Panel/Bottom/BtnX3");
  screen.btnReplay = UiBind::Find<Button>(root, "Panel/BtnReplay");
  screen.btnNext = UiBind::Find<Button>(root, "Panel/BtnNext");
  screen.previousRewardGO = Object(root, "Panel/Previous");
  screen.indicator = Object(root, "Panel/Indicator");
  screen.bottom = Object(root, "Panel/Bottom");
  screen.priviousTxt = UiBind::Find<Text>(root, "Panel/Previous/Amount/Text");
  screen.multipliedTxt = UiBind::Find<Text>(root, "Panel/Bottom/Amount/Text");
}

// The controller's type is not named: it follows from the slot passed to AddVariant, which returns
// the new component so that its own button can be set.
void BindBonusReward(GameObject& root) {
  AddVariant(root, &BindBonus, &UIInstance::UIBonusReward).btnHome =
      UiBind::Find<Button>(root, "Panel/BtnHome");
}

// Same pattern as the bonus reward screen, but the extra button is BtnMissout instead of BtnHome.
void BindBonusJump(GameObject& root) {
  AddVariant(root, &BindBonus, &UIInstance::UIBonusJumpMode).btnMissout =
      UiBind::Find<Button>(root, "Panel/BtnMissout");
}

// Combines a reward list, as on the ramp's level-complete screen, with three ways on: home, replay
// and next.
void BindJumpSuccess(GameObject& root) {
  auto& screen = root.AddComponent<UIJumpSuccessController>();
  screen.uiAnim = AnimOf(root);
  screen.totalRewardTxt = UiBind::Find<Text>(root, "Panel/TotalRow/Total/Text");
  screen.btnHome = UiBind::Find<Button>(root, "Panel/BtnHome");
  screen.btnReplay = UiBind::Find<Button>(root, "Panel/BtnReplay");
  screen.btnNext = UiBind::Find<Button>(root, "Panel/BtnNext");
  screen.rewardItemContainer = UiBind::Find<engine::Transform>(root, "Panel/Rewards");
  screen.rewardItemTemplate = PartTemplate(ResultParts(), "RewardItem");
  RegisterPanel(root, &UIInstance::UILevelCompleteJumpMode);
}

// This layout has no reward rows, and its total sits directly under "Panel/Total", not in a
// "TotalRow" as on the success screen.
void BindJumpFail(GameObject& root) {
  auto& screen = root.AddComponent<UIJumpBadController>();
  screen.uiAnim = AnimOf(root);
  screen.totalRewardTxt = UiBind::Find<Text>(root, "Panel/Total/Text");
  screen.btnHome = UiBind::Find<Button>(root, "Panel/BtnHome");
  screen.btnReplay = UiBind::Find<Button>(root, "Panel/BtnReplay");
  screen.btnSkip = UiBind::Find<Button>(root, "Panel/BtnSkip");
  RegisterPanel(root, &UIInstance::UILevelOverJumpMode);
}

void BindLevelFail(GameObject& root) {
  auto& screen = root.AddComponent<UILevelFailController>();
  screen.btnHome = UiBind::Find<Button>(root, "Panel/BtnHome");
  screen.btnRestart = UiBind::Find<Button>(root, "Panel/BtnRestart");
  // The controller gets no UIAnim here, unlike most panels in this file, so closing on these two
  // buttons is wired separately.
  CloseOn(root, "Panel/BtnHome");
  CloseOn(root, "Panel/BtnRestart");
  RegisterPanel(root, &UIInstance::uiLevelFail);
}

// The half shared by both revive offers; the buttons for declining differ and are left to the
// callers.
void BindRevive(GameObject& root, UIReviveBase& offer) {
  offer.uiAnim = AnimOf(root);
  offer.btnRevive = UiBind::Find<Button>(root, "Panel/BtnRevive");
  offer.currentTxt = UiBind::Find<Text>(root, "Panel/Ring/Count");
  // The timer component is added to the ring here, at bind time, so the layout need not carry one.
  // Binding the same root twice would add a second.
  offer.timer =
      UiBind::Find<GameObject>(root, "Panel/Ring").AddComponent<Brimwood::Core::Base::TimerController>();
}

// Declining a ramp revive offers home or restart, while the jump offer below has a single skip
// button.
void BindReviveRamp(GameObject& root) {
  auto& offer = AddVariant(root, &BindRevive, &UIInstance::uiReviveRamp);
  offer.btnHome = UiBind::Find<Button>(root, "Panel/BtnHome");
  offer.btnRestart = UiBind::Find<Button>(root, "Panel/BtnRestart");
}

void BindReviveJump(GameObject& root) {
  AddVariant(root, &BindRevive, &UIInstance::uiReviveJump).btnSkip =
      UiBind::Find<Button>(root, "Panel/BtnSkip");
}

// The half shared by the three pause popups, including the way from pause to settings. The
// settings panel comes later in kScreens, which is fine because OpenOn reads its slot when the
// button is pressed.
void BindPause(GameObject& root, UIPauseBase& popup) {
  popup.UIAnim = AnimOf(root);
  popup.btnHome = UiBind::Find<Button>(root, "Panel/BtnHome");
  popup.btnResume = UiBind::Find<Button>(root, "Panel/BtnResume");
  popup.btnRestart = UiBind::Find<Button>(root, "Panel/BtnRestart");
  OpenOn(root, "Panel/BtnSettings", &UIInstance::uiSetting);
}

// Here the controller type is spelled out and AddVariant gets no slot, so the panel is registered
// by a call of its own at the end.
void BindPauseRamp(GameObject& root) {
  auto& popup = AddVariant<UIPauseRampController>(root, &BindPause);
  popup.mainMissionTxt = Texts(root, "Panel/MainMissions/Main", 3);
  popup.subMissionTxt = Texts(root, "Panel/SubMissions/Sub", 2);
  // Texts and stars use the same stems and counts, 3 main and 2 sub, so index i means the same
  // mission in both lists.
  popup.mainMissionStars = Objects(root, "Panel/MainMissions/Main", 3, "/Slot/Star");
  popup.subMissionStars = Objects(root, "Panel/SubMissions/Sub", 2, "/Slot/Star");
  RegisterPanel(root, &UIInstance::uiPauseRamp);
}

// Shares the "Pause" layout with the city popup below; the controller and the slot set the two
// apart.
void BindPauseJump(GameObject& root) {
  AddVariant<UIPauseJumpController>(root, &BindPause);
  RegisterPanel(root, &UIInstance::uiPauseJump);
}

void BindPauseSPCity(GameObject& root) {
  AddVariant<UIPauseSPCityController>(root, &BindPause);
  RegisterPanel(root, &UIInstance::uiPauseSPCity);
}

/// The purchase package's button on `path`, driven by that button, with the controller of its kind.
template <class Controller>
Controller& PurchaseButton(GameObject& root, const std::string& path,
                           sdk::store::IAPButton::ButtonType type) {
  GameObject& object = UiBind::Find<GameObject>(root, path);
  auto& iap = object.AddComponent<sdk::store::IAPButton>();
  iap.buttonType = type;
  // A restore button keeps its default product id, since it names no product. If the settings are
  // missing, a purchase button keeps the default too.
  if (type == sdk::store::IAPButton::ButtonType::Purchase) {
    if (const Base::Ads::PurchaseSettings* settings = Base::Ads::PurchaseSettings::Instance())
      iap.productId = settings->removeAdsProductId;
  }
  // Returned so that the caller can set what belongs to its kind, such as the price text.
  return object.AddComponent<Controller>();
}

void BindSettings(GameObject& root) {
  using Type = sdk::store::IAPButton::ButtonType;
  auto& panel = root.AddComponent<UISettingControler>();
  panel.backBtn = UiBind::Find<Button>(root, "Panel/BtnBack");
  panel.iapNoAdsBtn = UiBind::Find<Button>(root, "Panel/BtnNoAds");
  panel.iapRestoreBtn = UiBind::Find<Button>(root, "Panel/BtnRestore");
  // PurchaseButton adds the IAPButton components that are fetched again by path below, so these
  // calls must come before the subscriptions.
  auto& buy = PurchaseButton<Base::Ads::ButtonBuyNoAdsController>(root, "Panel/BtnNoAds", Type::Purchase);
  buy._txtPrice = UiBind::Find<Text>(root, "Panel/BtnNoAds/Label");
  PurchaseButton<Base::Ads::ButtonRestoreController>(root, "Panel/BtnRestore", Type::Restore);
  // Store answers can arrive after the panel is destroyed, so the callbacks test this Ref before
  // using the controller.
  Ref<UISettingControler> self(panel);
  UiBind::Find<sdk::store::IAPButton>(root, "Panel/BtnNoAds").onPurchaseComplete.Add([self](auto&) {
    if (self) self->PurchaseNoAdsSuccess();
  });
  UiBind::Find<sdk::store::IAPButton>(root, "Panel/BtnRestore")
      .onTransactionsRestored.Add([self](bool ok, auto&) {
        // A restore that reports failure is dropped here and leaves the panel as it was.
        if (self && ok) self->RestoreSuccess();
      });
  CloseOn(root, "Panel/BtnBack");
  OpenOn(root, "Panel/BtnLanguage", &UIInstance::uiSelectLanguage);
  // The audio managers take their widgets when they start, after this build.
  if (auto* music = engine::World::Current().FindObjectOfType<Base::MusicManager>())
    music->musicToogle = UiBind::Find<engine::ui::Toggle>(root, "Panel/Music");
  // Without a live manager the toggle is left unconnected and the panel still builds.
  if (auto* sounds = engine::World::Current().FindObjectOfType<Base::SoundManager>())
    sounds->soundToogle = UiBind::Find<engine::ui::Toggle>(root, "Panel/Sound");
  RegisterPanel(root, &UIInstance::uiSetting);
}

// The controller receives the animation handle and both buttons; no press is wired here.
void BindRate(GameObject& root) {
  auto& popup = root.AddComponent<UIRate>();
  popup.UIAnim = AnimOf(root);
  popup.submitButton = UiBind::Find<Button>(root, "Panel/BtnSubmit");
  popup.closeButton = UiBind::Find<Button>(root, "Panel/BtnClose");
  RegisterPanel(root, &UIInstance::UIRate);
}

void BindSelectLanguage(GameObject& root) {
  struct Row {
    const char* path;
    ELanguage language;
  };
  // Adding a language takes a row here and, in the layout, an object at that path with Tick,
  // Tick/On and Tick/Off images.
  static constexpr Row kRows[] = {{"Panel/Languages/English", ELanguage::English},
                                  {"Panel/Languages/French", ELanguage::French},
                                  {"Panel/Languages/Japanese", ELanguage::Japanese},
                                  {"Panel/Languages/Spanish", ELanguage::Spanish}};
  auto& popup = root.AddComponent<PopupSelectLanguageController>();
  for (const Row& row : kRows) {
    const std::string path = row.path;
    // The path is used twice: the row's object receives the SelectLanguageBtn, and the Button
    // already on it is handed to that component.
    auto& button = UiBind::Find<GameObject>(root, path).AddComponent<SelectLanguageBtn>();
    button.language = row.language;
    button.btn = UiBind::Find<Button>(root, path);
    button.tickIcon = UiBind::Find<engine::ui::Image>(root, path + "/Tick");
    button.tickOn = UiBind::Find<engine::ui::Image>(root, path + "/Tick/On");
    button.tickOff = UiBind::Find<engine::ui::Image>(root, path + "/Tick/Off");
    // The link goes both ways: the row knows its popup, and the popup lists its rows in kRows
    // order.
    button.popup = popup;
    popup.buttons.emplace_back(button);
  }
  CloseOn(root, "Panel/BtnClose");
  RegisterPanel(root, &UIInstance::uiSelectLanguage);
}

// Offers the same purchase as the settings panel, through its own IAPButton, with its own success
// handler and without a restore.
void BindBuyNoAds(GameObject& root) {
  auto& offer = root.AddComponent<UIBuyNoAdsController>();
  offer._uiAnim = AnimOf(root);
  offer.btnNo = UiBind::Find<Button>(root, "Panel/BtnNo");
  auto& buy = PurchaseButton<Base::Ads::ButtonBuyNoAdsController>(
      root, "Panel/BtnBuy", sdk::store::IAPButton::ButtonType::Purchase);
  buy._txtPrice = UiBind::Find<Text>(root, "Panel/BtnBuy/Label");
  // Same reason as in the settings: the purchase may complete after this popup is gone.
  Ref<UIBuyNoAdsController> self(offer);
  UiBind::Find<sdk::store::IAPButton>(root, "Panel/BtnBuy").onPurchaseComplete.Add([self](auto&) {
    if (self) self->PurchaseNoAdsSuccess();
  });
  RegisterPanel(root, &UIInstance::UIRemoveAds);
}

// "Pause" is listed twice on purpose: the layout is built once for the jump mode and once for the
// city, giving 15 panels from 14 layouts. The names must match the layouts.
constexpr ScreenEntry kScreens[] = {
    {"LevelComplete", ScreenKind::Screen, &BindLevelComplete},
    {"BonusReward", ScreenKind::Screen, &BindBonusReward},
    {"JumpSuccess", ScreenKind::Screen, &BindJumpSuccess},
    {"BonusJump", ScreenKind::Screen, &BindBonusJump},
    {"JumpFail", ScreenKind::Screen, &BindJumpFail},
    {"LevelFail", ScreenKind::Popup, &BindLevelFail},
    {"ReviveRamp", ScreenKind::Popup, &BindReviveRamp},
    {"ReviveJump", ScreenKind::Popup, &BindReviveJump},
    {"PauseRamp", ScreenKind::Popup, &BindPauseRamp},
    {"Pause", ScreenKind::Popup, &BindPauseJump},
    {"Pause", ScreenKind::Popup, &BindPauseSPCity},
    {"BuyNoAds", ScreenKind::Popup, &BindBuyNoAds},
    {"Settings", ScreenKind::Popup, &BindSettings},
    {"SelectLanguage", ScreenKind::Popup, &BindSelectLanguage},
    {"Rate", ScreenKind::Popup, &BindRate},
};
// Parts are kept out of kScreens because BuildResultScreens builds everything listed there as a
// panel, while a part serves as a template for other screens.
constexpr ScreenEntry kParts[] = {
    {"RewardItem", ScreenKind::Part, &BindRewardItem},
};

}  // namespace

// The span points into a constant array that lives as long as the program, so callers may keep it.
std::span<const ScreenEntry> ResultScreens() {
  return kScreens;
}
std::span<const ScreenEntry> ResultParts() {
  return kParts;
}

// The loop has to finish before the last step, which reads the language slot that
// BindSelectLanguage fills. The result of building a panel goes straight to PlayClickOnPress for
// its button sounds.
void BuildResultScreens(engine::Transform& registry) {
  for (const ScreenEntry& screen : ResultScreens())
    Base::PlayClickOnPress(menu::BuildScreen(screen, &registry));
  // Stays in scope to the end of the function, so it covers both adding the component and setting
  // its field.
  engine::World::Build build(engine::World::Current());
  auto& first = registry.gameObject().AddComponent<ShowLocallizationFirstTime>();
  // If the registry or its language slot is empty, the component is still added but its target
  // stays unset.
  if (const UIInstance* slots = RegistryOf(registry.gameObject()); slots && slots->uiSelectLanguage)
    first.settingLocalizationTf = slots->uiSelectLanguage->transform();
}

}  // namespace scenes::results
