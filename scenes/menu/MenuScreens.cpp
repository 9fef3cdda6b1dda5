/*
 * Holds the tables of menu screens, registry popups and reusable parts, and turns an entry into a
 * live object. BuildScreen loads the layout named by the entry, adds the animation and banner area
 * its kind calls for, then runs the entry's binder, which adds controllers and fills them from the
 * children. Several screens record themselves in the screen registry while binding, and presses
 * read it only when they happen, so a screen can open one built after it. Parts are not built with
 * the menu: controllers receive them as prefabs that call BuildScreen for each copy.
 */
#include "scenes/menu/MenuScreens.h"

#include <stdexcept>
#include <string>

#include "ads/AdsBannerArea.h"
#include "core/UIAnim.h"
#include "core/UILoading.h"
#include "debug/VersionInfo.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBind.h"
#include "engine/ui/UiLayout.h"
#include "frontend/LevelButtonController.h"
#include "frontend/LevelJumpBtnController.h"
#include "frontend/LevelRampBtnController.h"
#include "frontend/LevelSelectionController.h"
#include "frontend/LevelTileButton.h"
#include "frontend/ModeButtons.h"
#include "frontend/PanelUnlockGuide.h"
#include "frontend/SeasonBtnController.h"
#include "frontend/SeasonCards.h"
#include "frontend/UIInstance.h"
#include "frontend/UILevelDetailController.h"
#include "frontend/UILevelMissionController.h"
#include "frontend/UIMainMenuController.h"
#include "frontend/UIModeJumpController.h"
#include "frontend/UIModeRampController.h"
#include "frontend/UIRewardUnlockModeController.h"
#include "scenes/menu/GarageScreens.h"
#include "scenes/menu/ScreenBinding.h"

namespace scenes::menu {
namespace {

using namespace Base::Brimwood;
using Base::UIAnim;
using engine::GameObject;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;
using engine::ui::UiBind;

// Returns a reference into the caller's table, not a copy, which is what lets PartTemplate keep
// the entry's address.
const ScreenEntry& Part(std::span<const ScreenEntry> parts, std::string_view name) {
  for (const ScreenEntry& part : parts)
    if (part.name == name) return part;
  // The names are written in code, so an unknown one is a programming mistake and is reported as a
  // logic error.
  throw std::logic_error("no screen part " + std::string(name));
}

void BindMainMenu(GameObject& root) {
  auto& screen = root.AddComponent<UIMainMenuController>();
  screen.btnGarage = UiBind::Find<Button>(root, "Buttons/BtnGarage");
  screen.btnPlay = UiBind::Find<Button>(root, "Buttons/BtnPlay");
  screen.btnShop = UiBind::Find<Button>(root, "Buttons/BtnShop");
  screen.btnDailyReward = UiBind::Find<Button>(root, "Buttons/BtnDailyReward");
  screen.btnAddCoin = UiBind::Find<Button>(root, "BtnAddCoin");
  // The registry is read at the press and not here, because "SelectMode" comes after "MainMenu" in
  // the table and is not yet registered at this point.
  screen.btnPlay->onClick.Add([] {
    if (Registry() && Registry()->UISelectMode) Registry()->UISelectMode->Show();
  });
  auto& version = UiBind::Find<GameObject>(root, "BtnVersion").AddComponent<Base::VersionInfo>();
  engine::Ref<Text> label(UiBind::Find<Text>(root, "BtnVersion/Label"));
  // VersionInfo hands its text out through this callback; the Ref keeps a late call from touching
  // a label that is gone.
  version.version = [label](const std::string& text) {
    if (label) label->SetText(text);
  };
  engine::Ref<Base::VersionInfo> tapped(version);
  UiBind::Find<Button>(root, "BtnVersion").onClick.Add([tapped] {
    if (tapped) tapped->OnClick();
  });
  // The home screen is the one entry here that plays its animation at the start; the others wait
  // for a call to Show.
  AnimOf(root).playAnimAtStart = true;
  if (Registry()) Registry()->MainMenuUI = AnimOf(root);
}

// Fills what the mode cards have in common, with `card` naming the child of "Modes". For
// "ModeFreeCity" the unlock text is read from "Modes/ModeFreeCity/DescriptionUnlock/Text". The
// caller sets what differs, such as the season.
template <class Button_>
Button_& BindModeButton(GameObject& root, std::string_view card, ModeData::ModeType mode) {
  const std::string path = "Modes/" + std::string(card);
  auto& button = UiBind::Find<GameObject>(root, path).AddComponent<Button_>();
  button.modeType = mode;
  button.btn = UiBind::Find<Button>(root, path);
  button.descriptionPlay = UiBind::Find<GameObject>(root, path + "/DescriptionPlay");
  button.descriptionUnlock = UiBind::Find<GameObject>(root, path + "/DescriptionUnlock");
  button.imgLockGO = UiBind::Find<GameObject>(root, path + "/Lock");
  button.descriptionUnlockTxt = UiBind::Find<Text>(root, path + "/DescriptionUnlock/Text");
  return button;
}

void BindSelectMode(GameObject& root) {
  using Mode = ModeData::ModeType;
  // Passed to the city, jump and special city buttons, so that they know the screen they sit on.
  // The level screens they open are not built yet; LinkModeButtons sets those later.
  UIAnim& anim = AnimOf(root);
  auto& ramp = BindModeButton<RampModeBtnController>(root, "ModeDodiDere", Mode::DodiDere);
  ramp.seasonID = 0;
  // Dodi Dere is open from the first start (no mode entry is made for it): its card shows no lock.
  ramp.descriptionPlay = nullptr;
  // BindModeButton has just filled these fields, so they have to be cleared after that call, not
  // before it.
  ramp.descriptionUnlock = nullptr;
  ramp.imgLockGO = nullptr;
  auto& city = BindModeButton<FreeCityModeBtnController>(root, "ModeFreeCity", Mode::FreeCity);
  city.seasonID = 1;
  city.uiSelectMode = anim;
  BindModeButton<CarJumpModeBtnController>(root, "ModeCarJump", Mode::CarJump).uiSelectMode = anim;
  BindModeButton<SpecialCityModeBtnController>(root, "ModeSpecialCity", Mode::SpecialCity).uiSelectMode =
      anim;
  CloseOn(root, "BtnBack");
  // Opens the level list through the registry at press time, as "LevelSelection" too is built
  // after this screen.
  UiBind::Find<Button>(root, "BtnLevels").onClick.Add([] {
    if (Registry() && Registry()->UILevelSelection) Registry()->UILevelSelection->Show();
  });
  if (Registry()) Registry()->UISelectMode = anim;
}

void BindModeRamp(GameObject& root) {
  auto& screen = root.AddComponent<UIModeRampController>();
  screen.UIAnim = AnimOf(root);
  screen.title = UiBind::Find<Text>(root, "Title");
  screen.levelsBtnContainer = UiBind::Find<engine::Transform>(root, "Levels");
  screen.levelRampTemplate = PartTemplate("LevelRampBtn");
  // The handler is stored in the animation's event, so it reaches the controller through a Ref and
  // does nothing once the controller is gone.
  engine::Ref<UIModeRampController> self(screen);
  screen.UIAnim->onHideCompleted.Add([self] {
    if (self) self->OnHideComplete();
  });
  // The season cards are a second component on the same root, with their own container and
  // template, and point back to the screen they serve.
  auto& seasons = root.AddComponent<SeasonCards>();
  seasons.screen = screen;
  seasons.container = UiBind::Find<engine::Transform>(root, "Seasons");
  seasons.cardTemplate = PartTemplate("SeasonBtn");
  CloseOn(root, "BtnBack");
  if (Registry()) Registry()->UIModeRamp = screen;
}

// Shared by the ramp and jump tiles: both pass it to AddVariant, so a child renamed in one of
// these layouts must be renamed in the other.
void BindLevelTile(GameObject& root, LevelTileButton& button) {
  button.levelTxt = UiBind::Find<Text>(root, "Number");
  button.btnAva = UiBind::Find<Image>(root, "");
  button.spriteUnlock = UiBind::Find<Image>(root, "Looks/Open");
  button.spriteHighest = UiBind::Find<Image>(root, "Looks/Furthest");
  button.spriteLock = UiBind::Find<Image>(root, "Looks/Locked");
  button.lockGO = UiBind::Find<GameObject>(root, "Lock");
  button.btn = UiBind::Find<Button>(root, "");
}

void BindLevelRampBtn(GameObject& root) {
  // The common tile fields are bound through BindLevelTile; the stars below belong to the ramp
  // tile alone.
  auto& button = AddVariant<LevelRampBtnController>(root, &BindLevelTile);
  button.starsContainer = UiBind::Find<GameObject>(root, "Stars");
  button.stars = Objects(root, "Stars/Slot", 5, "/Gold");
}

void BindSeasonBtn(GameObject& root) {
  auto& card = root.AddComponent<SeasonBtnController>();
  card.btn = UiBind::Find<Button>(root, "");
  card.seasonTxt = UiBind::Find<Text>(root, "Season");
  card.seasonStarTxt = UiBind::Find<Text>(root, "Stars");
  card.seasonAvaImg = UiBind::Find<Image>(root, "Avatar");
  // The card's own image, round its face, is the border.
  card.seasonBorder = UiBind::Find<Image>(root, "");
}

void BindUnlockGuide(GameObject& root) {
  auto& guide = root.AddComponent<PanelUnlockGuide>();
  guide.seasonAva = UiBind::Find<Image>(root, "Panel/Avatar");
  guide.unlockPriceTxt = UiBind::Find<Text>(root, "Panel/Price/Amount");
  CloseOn(root, "Panel/BtnClose");
  if (Registry()) Registry()->UIUnlockGuide = guide;
}

void BindLevelMission(GameObject& root) {
  auto& popup = root.AddComponent<UILevelMissionController>();
  popup.UIAnim = AnimOf(root);
  popup.txtMissions = UiBind::Find<Text>(root, "Panel/Missions");
  CloseOn(root, "Panel/BtnClose");
  if (Registry()) Registry()->UILevelMission = popup;
}

void BindLevelDetail(GameObject& root) {
  auto& popup = root.AddComponent<UILevelDetailController>();
  popup.UIAnim = AnimOf(root);
  popup.title = UiBind::Find<Text>(root, "Panel/Title");
  popup.playBtn = UiBind::Find<Button>(root, "Panel/BtnPlay");
  popup.mainMissionTxt = Texts(root, "Panel/MainMissions/Main", 3);
  popup.subMissionTxt = Texts(root, "Panel/SubMissions/Sub", 2);
  // The missions popup gets its text from this popup at the moment of the press, so it shows what
  // the detail popup then holds and not what it held when bound.
  engine::Ref<UILevelDetailController> detail(popup);
  UiBind::Find<Button>(root, "Panel/BtnMissions").onClick.Add([detail] {
    if (detail && Registry() && Registry()->UILevelMission)
      Registry()->UILevelMission->Show(detail->MissionsText());
  });
  CloseOn(root, "Panel/BtnClose");
  if (Registry()) Registry()->UILevelDetail = popup;
}

void BindModeJump(GameObject& root) {
  auto& screen = root.AddComponent<UIModeJumpController>();
  screen.UIAnim = AnimOf(root);
  screen.levelsBtnContainer = UiBind::Find<engine::Transform>(root, "Levels");
  screen.levelJumpTemplate = PartTemplate("LevelJumpBtn");
  CloseOn(root, "BtnBack");
  if (Registry()) Registry()->UIModeJump = screen;
}

void BindLevelJumpBtn(GameObject& root) {
  AddVariant<LevelJumpBtnController>(root, &BindLevelTile);
}

void BindLevelSelection(GameObject& root) {
  auto& screen = root.AddComponent<LevelSelectionController>();
  screen.UIAnim = AnimOf(root);
  screen.levelsPanel = UiBind::Find<engine::Transform>(root, "Levels");
  screen.levelBtnTemplate = PartTemplate("LevelBtn");
  CloseOn(root, "BtnBack");
  if (Registry()) Registry()->UILevelSelection = screen;
}

void BindLevelBtn(GameObject& root) {
  auto& button = root.AddComponent<LevelButtonController>();
  button.levelTxt = UiBind::Find<Text>(root, "Number");
  button.lockGO = UiBind::Find<GameObject>(root, "Lock");
  // Order matters: locked is 0, furthest is 1 and open is 2. The ramp and jump tiles use named
  // fields for the same three looks instead.
  button.stateSprites = {UiBind::Find<Image>(root, "Looks/Locked"),
                         UiBind::Find<Image>(root, "Looks/Furthest"),
                         UiBind::Find<Image>(root, "Looks/Open")};
  button.buttonImg = UiBind::Find<Image>(root, "");
  button.btn = UiBind::Find<Button>(root, "");
}

void BindRewardUnlockMode(GameObject& root) {
  auto& popup = root.AddComponent<UIRewardUnlockModeController>();
  // AnimOf needs the UIAnim that AddAnimation puts on the root, so this binder works for a popup
  // but would not suit a part.
  popup._uiAnim = AnimOf(root);
  CloseOn(root, "Panel/BtnOk");
  Register(root, &UIInstance::uiRewardUnlockMode, popup);
}

void BindLoading(GameObject& root) {
  auto& overlay = root.AddComponent<Base::UILoading>();
  overlay.anim = AnimOf(root);
  overlay.imageFill = UiBind::Find<Image>(root, "Bar/Fill");
  overlay.imageBackground = UiBind::Find<Image>(root, "Background");
  // The backgrounds tools/art renders: a country course, the city, a car jump's ramp.
  for (int i = 0; i < 3; ++i) overlay.sprites.push_back("art/loading/loading_" + std::to_string(i));
  overlay.status = UiBind::Find<Text>(root, "Status");
}

// The order here is the order in which the screens are built under the canvas, so a popup such as
// "LevelMission" comes after "LevelDetail", which opens it. Each name selects the layout to load
// and is also what LinkGaragePanels searches for, so renaming an entry means changing both places.
constexpr ScreenEntry kMenuScreens[] = {
    {"MainMenu", ScreenKind::Screen, &BindMainMenu},
    {"SelectMode", ScreenKind::Screen, &BindSelectMode},
    {"ModeRamp", ScreenKind::Screen, &BindModeRamp},
    {"ModeJump", ScreenKind::Screen, &BindModeJump},
    {"LevelSelection", ScreenKind::Screen, &BindLevelSelection},
    {"LevelDetail", ScreenKind::Popup, &BindLevelDetail},
    {"LevelMission", ScreenKind::Popup, &BindLevelMission},
    {"UnlockGuide", ScreenKind::Popup, &BindUnlockGuide},
    {"Garage", ScreenKind::Screen, &BindGarage},
    {"Customize", ScreenKind::Screen, &BindCustomize},
    {"Upgrade", ScreenKind::Popup, &BindUpgrade},
    {"Shop", ScreenKind::Popup, &BindShop},
    {"DailyReward", ScreenKind::Popup, &BindDailyReward},
};
// Built by the game scene under its persistent registry object, after the result screens. The
// loading overlay is last, so it is placed after the popups.
constexpr ScreenEntry kRegistryPopups[] = {
    {"RewardUnlockMode", ScreenKind::Popup, &BindRewardUnlockMode},
    {"RewardUnlockCar", ScreenKind::Popup, &BindRewardUnlockCar},
    {"Loading", ScreenKind::Overlay, &BindLoading},
};
// Looked up by name through PartTemplate, so a name here must match the one a binder asks for.
// Prefabs keep pointers to these entries, which is sound because the table lives as long as the
// program.
constexpr ScreenEntry kParts[] = {
    {"LevelRampBtn", ScreenKind::Part, &BindLevelRampBtn},
    {"LevelJumpBtn", ScreenKind::Part, &BindLevelJumpBtn},
    {"LevelBtn", ScreenKind::Part, &BindLevelBtn},
    {"SeasonBtn", ScreenKind::Part, &BindSeasonBtn},
    {"GarageItem", ScreenKind::Part, &BindGarageItem},
};

void AddAnimation(GameObject& root, ScreenKind kind) {
  // Parts are pieces inside a screen and have no showing or hiding of their own, so they get no
  // UIAnim.
  if (kind == ScreenKind::Part) return;
  auto& anim = root.AddComponent<UIAnim>();
  if (kind == ScreenKind::Screen) {
    anim.navigation = Base::NavigationType::Screen;
    return;  // slides up from the bottom edge
  }
  // What is left here is a popup or an overlay; the loading overlay gets None, so it is not
  // treated as a step of the navigation.
  anim.navigation = kind == ScreenKind::Popup ? Base::NavigationType::Popup : Base::NavigationType::None;
  // Fading panels stay where they are laid out: a fade does not move them back from a screen edge.
  anim.positionStart = Base::MovePosition::ParentPosition;
  anim.animationIn = Base::AnimType::FadeIn;
  anim.animationOut = Base::AnimType::FadeOut;
}

}  // namespace

std::span<const ScreenEntry> MenuScreens() {
  return kMenuScreens;
}
std::span<const ScreenEntry> RegistryPopups() {
  return kRegistryPopups;
}
std::span<const ScreenEntry> ScreenParts() {
  return kParts;
}

// Needs a UIAnim on `root`, which BuildScreen has added by the time a binder runs. The press hides
// only this panel.
void CloseOn(GameObject& root, std::string_view path) {
  engine::Ref<UIAnim> anim(AnimOf(root));
  UiBind::Find<Button>(root, path).onClick.Add([anim] {
    if (anim) anim->Hide();
  });
}

// Shorthand for the menu's own parts; the overload below takes another table.
engine::Prefab PartTemplate(std::string_view name) {
  return PartTemplate(ScreenParts(), name);
}

engine::Prefab PartTemplate(std::span<const ScreenEntry> parts, std::string_view name) {
  // Looked up now, so a wrong name fails while the screen is bound and not when the first copy is
  // made. The prefab keeps this address, so the table behind `parts` must outlive it.
  const ScreenEntry* part = &Part(parts, name);
  return {std::string(name),
          [part](engine::Transform* parent) -> GameObject& { return BuildScreen(*part, parent); }};
}

// The steps have a fixed order: the layout first, then the UIAnim and the banner area, and the
// binder last, because binders fetch the animation and the layout's children.
GameObject& BuildScreen(const ScreenEntry& entry, engine::Transform* parent) {
  engine::World::Build build(engine::World::Current());
  GameObject* root = engine::ui::UiLayout::Load(entry.name, parent);
  // A layout that fails to load stops the build with the entry's name in the message, before the
  // null root can be used.
  if (root == nullptr) throw std::runtime_error(std::string(entry.name) + ": the layout could not be built");
  AddAnimation(*root, entry.kind);
  // Screens and popups keep their buttons clear of the banner.
  if (entry.kind == ScreenKind::Screen || entry.kind == ScreenKind::Popup)
    root->AddComponent<Base::Ads::AdsBannerArea>();
  // Runs while the Build scope opened above is still held, so the controllers are added and filled
  // within it.
  entry.bind(*root);
  return *root;
}

}  // namespace scenes::menu
