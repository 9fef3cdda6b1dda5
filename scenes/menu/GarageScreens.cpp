/*
 * Attaches the garage, customisation, upgrade, shop, daily reward and reward-car controllers to
 * layouts that are already loaded, filling their fields with children found by path, so the paths
 * must match the layouts. BuildScreen runs each Bind function through its screen table once the
 * root has any UIAnim its kind calls for; the customisation and reward-car binders read that
 * component back. LinkGaragePanels is a separate last step, run when the whole canvas exists,
 * because its presses join panels that are built one after another.
 */
#include "scenes/menu/GarageScreens.h"

#include <string>
#include <string_view>
#include <utility>

#include "ads/ButtonBuyNoAdsController.h"
#include "ads/PurchaseSettings.h"
#include "core/UIAnim.h"
#include "data/vehicle/VehicleBase.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBind.h"
#include "frontend/UIInstance.h"
#include "frontend/garage/BtnBackToGarageController.h"
#include "frontend/garage/GaraButtons.h"
#include "frontend/garage/GaraBuyItemController.h"
#include "frontend/garage/GaraController.h"
#include "frontend/garage/ItemBtnController.h"
#include "frontend/garage/UICoinsController.h"
#include "frontend/garage/UICustomizeController.h"
#include "frontend/garage/UIDailyRewardController.h"
#include "frontend/garage/UIRewardUnlockCarController.h"
#include "frontend/garage/UIShopController.h"
#include "frontend/garage/UIUpgradeController.h"
#include "scenes/menu/MenuScreens.h"
#include "scenes/menu/ScreenBinding.h"
#include "sdk/store/IAPButton.h"

namespace scenes::menu {
namespace {

using namespace Base::Brimwood;
using Base::UIAnim;
using engine::GameObject;
using engine::ui::Button;
using engine::ui::Image;
using engine::ui::Text;
using engine::ui::UiBind;

/// Adds action button `Controller` to the button at `path`, acting for `list`.
template <class Controller>
Controller& ActionButton(GameObject& root, const std::string& path, GaraBuyItemController& list) {
  auto& button = UiBind::Find<GameObject>(root, path).AddComponent<Controller>();
  button.btn = UiBind::Find<Button>(root, path);
  // Each action button of a list points at the same list component, so ItemList must have added
  // that component before it makes its buttons.
  button.garaBuyItemController = list;
  // Chosen at compile time: a controller that declares amountRequires also gets its "Amount" label
  // looked up, and one without the field needs no such child in the layout.
  if constexpr (requires { button.amountRequires; })
    button.amountRequires = UiBind::Find<Text>(root, path + "/Amount");
  return button;
}

/// The item list on `owner` over the entries at `items`, with the action buttons under `actions`: the
/// coin and video buttons are `Coin` and `Ads`; the level button is there only when `withLevel`.
template <class Coin, class Ads>
GaraBuyItemController& ItemList(GameObject& root, GameObject& owner, std::string_view items,
                                const std::string& actions, bool withLevel) {
  // The list goes on `owner`, but the paths stay relative to `root`. The wheel list relies on
  // this: it sits on the "Wheel" child while its paths still begin with "Wheel/".
  auto& list = owner.AddComponent<GaraBuyItemController>();
  list.container = UiBind::Find<engine::Transform>(root, items);
  // Entries are made from the "GarageItem" part, which BindGarageItem fills in for each copy.
  list.itemTemplate = PartTemplate("GarageItem");
  list.SelectBtn = ActionButton<GaraBtnSelectController>(root, actions + "/BtnSelect", list);
  list.SelectedBtn = ActionButton<GaraBtnSelectedController>(root, actions + "/BtnSelected", list);
  list.buyCoinBtn = ActionButton<Coin>(root, actions + "/BtnBuyCoin", list);
  list.buyAdsBtn = ActionButton<Ads>(root, actions + "/BtnBuyAds", list);
  // The wheel list passes false: unlockByLevelBtn then keeps its initial value and no
  // "BtnUnlockLevel" child is looked up.
  if (withLevel)
    list.unlockByLevelBtn =
        ActionButton<GaraBtnUnlockLevelController>(root, actions + "/BtnUnlockLevel", list);
  return list;
}

// Expects "Coins" directly under the root. The upgrade panel keeps its counter inside "Panel" and
// so binds it by itself.
void CoinCounter(GameObject& root) {
  UiBind::Find<GameObject>(root, "Coins").AddComponent<UICoinsController>().coinsTxt =
      UiBind::Find<Text>(root, "Coins/Text");
}

/// A sub-panel of the customisation that shows and hides on its own (the bottom bar with its panel).
UIAnim& SubPanel(GameObject& root, std::string_view path, bool withParent) {
  auto& anim = UiBind::Find<GameObject>(root, path).AddComponent<UIAnim>();
  anim.animationIn = Base::AnimType::FadeIn;
  anim.animationOut = Base::AnimType::FadeOut;
  // True for the customisation's bottom bar alone; the paint, wheel and confirm panels pass false,
  // so they do not play along when the customisation does.
  anim.playWithParent = withParent;
  // The sub-panels stretch over the screen and fade in place.
  anim.positionStart = Base::MovePosition::ParentPosition;
  return anim;
}

// Gives null both when `canvas` has no child of that name and when the child carries no UIAnim, so
// a caller needs just one check.
UIAnim* PanelNamed(const GameObject& canvas, std::string_view name) {
  engine::Transform* panel = canvas.transform().Find(name);
  return panel ? panel->gameObject().GetComponent<UIAnim>() : nullptr;
}

/// A press on `path` under `from` hides `from`'s panel and, once it is away, shows `to`.
void LeadTo(UIAnim& from, std::string_view path, UIAnim& to) {
  // The press handler outlives this call, so it holds Refs and tests them when they are used
  // instead of keeping the plain references.
  engine::Ref<UIAnim> leaving(from), coming(to);
  UiBind::Find<Button>(from.gameObject(), path).onClick.Add([leaving, coming] {
    if (!leaving) return;
    // Showing `to` is handed to Hide as its completion step, so the two panels follow each other
    // and do not cross. `coming` is tested again at that point because it may have gone while the
    // hide was playing; `from` still hides in that case.
    leaving->Hide([coming] {
      if (coming) coming->Show();
    });
  });
}

/// A press on `path` under `from` shows `popup` over it.
void OpenOn(const UIAnim& from, std::string_view path, UIAnim& popup) {
  // Unlike LeadTo, nothing hides `from`: it stays in place under the popup.
  engine::Ref<UIAnim> shown(popup);
  UiBind::Find<Button>(from.gameObject(), path).onClick.Add([shown] {
    if (shown) shown->Show();
  });
}

}  // namespace

void BindGarage(GameObject& root) {
  auto& garage = root.AddComponent<GaraController>();
  garage.btnCar = UiBind::Find<Button>(root, "Tabs/BtnCar");
  // Each tab's background is the image on the button object itself; only the icon and the label
  // are children.
  garage.btnCarBG = UiBind::Find<Image>(root, "Tabs/BtnCar");
  garage.btnCarIcon = UiBind::Find<Image>(root, "Tabs/BtnCar/Icon");
  garage.btnCarTxt = UiBind::Find<Text>(root, "Tabs/BtnCar/Label");
  garage.btnCharacter = UiBind::Find<Button>(root, "Tabs/BtnCharacter");
  garage.btnCharacterBG = UiBind::Find<Image>(root, "Tabs/BtnCharacter");
  garage.btnCharacterIcon = UiBind::Find<Image>(root, "Tabs/BtnCharacter/Icon");
  garage.btnCharacterTxt = UiBind::Find<Text>(root, "Tabs/BtnCharacter/Label");
  garage.btnBack = UiBind::Find<Button>(root, "BtnBack");
  // The two images under "TabLooks" are shared by both tabs as the selected and unselected looks.
  garage.selectedBG = UiBind::Find<Image>(root, "TabLooks/Selected");
  garage.unSelectedBG = UiBind::Find<Image>(root, "TabLooks/Unselected");
  // Kept as whole objects here, not as buttons; the presses on these two are added later by
  // LinkGaragePanels.
  garage.btnCustomize = UiBind::Find<GameObject>(root, "BtnCustomize");
  garage.btnUpgrade = UiBind::Find<GameObject>(root, "BtnUpgrade");
  // The root is also the owner, so the list component sits beside GaraController. This list has
  // the level button, with coin and video unlocks for whole items.
  garage.buyController = ItemList<GaraBtnUnlockCoinController, GaraBtnUnlockAdsController>(
      root, root, "List/Items", "Actions", true);
  CoinCounter(root);
}

void BindGarageItem(GameObject& root) {
  auto& entry = root.AddComponent<ItemBtnController>();
  entry.btn = UiBind::Find<Button>(root, "");
  entry.itemBG = UiBind::Find<Image>(root, "");
  entry.itemAva = UiBind::Find<Image>(root, "Avatar");
  entry.itemName = UiBind::Find<Text>(root, "Name");
  entry.lockIcon = UiBind::Find<GameObject>(root, "Lock");
  // The order matters to whoever indexes the list: the normal look is entry 0 and the selected
  // look is entry 1.
  entry.backgrounds = {UiBind::Find<Image>(root, "Looks/Normal"),
                       UiBind::Find<Image>(root, "Looks/Selected")};
}

void BindCustomize(GameObject& root) {
  auto& panel = root.AddComponent<UICustomizeController>();
  // BuildScreen adds the UIAnim before it calls the binder, so it can be fetched here.
  panel.uiAnim = root.GetComponent<UIAnim>();
  // Each of the four sub-panels gets a UIAnim of its own besides the root's, so they can be shown
  // and hidden separately.
  panel.uiBot = SubPanel(root, "Bottom", true);
  panel.uiPaint = SubPanel(root, "Paint", false);
  panel.uiWheel = SubPanel(root, "Wheel", false);
  panel.uiConfirm = SubPanel(root, "Confirm", false);
  panel.btnPaint = UiBind::Find<Button>(root, "Bottom/Bar/BtnPaint");
  panel.btnWheel = UiBind::Find<Button>(root, "Bottom/Bar/BtnWheel");
  panel.btnBack = UiBind::Find<Button>(root, "BtnBack");
  panel.fcp = UiBind::Find<engine::ui::ColorPicker>(root, "Paint/Panel/Picker");
  panel.btnApply = UiBind::Find<Button>(root, "Paint/Panel/BtnApply");
  panel.btnNo = UiBind::Find<Button>(root, "Confirm/Panel/BtnNo");
  panel.btnYes = UiBind::Find<Button>(root, "Confirm/Panel/BtnYes");
  panel.txtNotEnoughtCoin = UiBind::Find<Text>(root, "Confirm/Panel/NotEnoughCoins");
  // The list is put on the "Wheel" sub-panel, the object that already carries uiWheel's animation.
  // Its coin and video buttons are the wheel versions, and wheels have no unlock by level.
  panel.buyController = ItemList<GaraBtnUnlockWheelByCoinController, GaraBtnUnlockWheelByAdsController>(
      root, UiBind::Find<GameObject>(root, "Wheel"), "Wheel/List/Items", "Wheel/Actions", false);
  CoinCounter(root);
}

void BindUpgrade(GameObject& root) {
  auto& panel = root.AddComponent<UIUpgradeController>();
  // Pairs a row's name in the layout with the upgrade id it buys. A new upgrade needs an entry
  // here and a row of the same name in the layout.
  constexpr std::pair<std::string_view, const char*> kRows[] = {
      {"TopSpeed", Base::VehicleBase::kTopSpeed},
      {"Acceleration", Base::VehicleBase::kAcceleration},
      {"Handling", Base::VehicleBase::kHandling},
      {"Nitro", Base::VehicleBase::kNitro},
  };
  for (const auto& [name, id] : kRows) {
    // For "TopSpeed" this gives "Panel/Rows/TopSpeed", so the price is read from
    // "Panel/Rows/TopSpeed/BtnBuy/Amount".
    const std::string row = "Panel/Rows/" + std::string(name);
    panel.rows.push_back({.upgradeId = id,
                          .levelTxt = UiBind::Find<Text>(root, row + "/Level"),
                          .btnBuy = UiBind::Find<Button>(root, row + "/BtnBuy"),
                          .priceTxt = UiBind::Find<Text>(root, row + "/BtnBuy/Amount"),
                          .maxNote = UiBind::Find<GameObject>(root, row + "/Max")});
  }
  UiBind::Find<GameObject>(root, "Panel/Coins").AddComponent<UICoinsController>().coinsTxt =
      UiBind::Find<Text>(root, "Panel/Coins/Text");
  CloseOn(root, "Panel/BtnClose");
}

void BindShop(GameObject& root) {
  root.AddComponent<UIShopController>().btnCoinsForVideo =
      UiBind::Find<Button>(root, "Panel/FreeCoins/BtnCoinsForVideo");
  auto& offer = UiBind::Find<GameObject>(root, "Panel/RemoveAds/BtnRemoveAds");
  // The store button and the no-ads controller below share one object, the "BtnRemoveAds" button.
  auto& store = offer.AddComponent<sdk::store::IAPButton>();
  // Without purchase settings the product id keeps its initial value, and the rest of the shop is
  // still bound.
  if (const Base::Ads::PurchaseSettings* settings = Base::Ads::PurchaseSettings::Instance())
    store.productId = settings->removeAdsProductId;
  offer.AddComponent<Base::Ads::ButtonBuyNoAdsController>()._txtPrice =
      UiBind::Find<Text>(root, "Panel/RemoveAds/BtnRemoveAds/Price");
  CloseOn(root, "Panel/BtnClose");
}

void BindDailyReward(GameObject& root) {
  auto& panel = root.AddComponent<UIDailyRewardController>();
  panel.amountTxt = UiBind::Find<Text>(root, "Panel/Reward/Amount");
  panel.btnClaim = UiBind::Find<Button>(root, "Panel/BtnClaim");
  panel.claimedNote = UiBind::Find<GameObject>(root, "Panel/Claimed");
  CloseOn(root, "Panel/BtnClose");
}

void BindRewardUnlockCar(GameObject& root) {
  auto& popup = root.AddComponent<UIRewardUnlockCarController>();
  popup._uiAnim = root.GetComponent<UIAnim>();
  popup.carAva = UiBind::Find<Image>(root, "Panel/Avatar");
  popup.carName = UiBind::Find<Text>(root, "Panel/Name");
  CloseOn(root, "Panel/BtnOk");
  // This popup is built under the persistent registry object, not the menu canvas, and is recorded
  // in its uiRewardUnlockCar slot.
  Register(root, &UIInstance::uiRewardUnlockCar, popup);
}

void LinkGaragePanels(const GameObject& canvas) {
  UIAnim* home = PanelNamed(canvas, "MainMenu");
  UIAnim* garage = PanelNamed(canvas, "Garage");
  UIAnim* customize = PanelNamed(canvas, "Customize");
  UIAnim* shop = PanelNamed(canvas, "Shop");
  UIAnim* daily = PanelNamed(canvas, "DailyReward");
  UIAnim* upgrade = PanelNamed(canvas, "Upgrade");
  UIAnim* modes = PanelNamed(canvas, "SelectMode");
  // All or nothing: if a single panel is absent, none of the links below are made.
  if (!home || !garage || !customize || !shop || !daily || !modes || !upgrade) return;
  LeadTo(*home, "Buttons/BtnGarage", *garage);
  LeadTo(*garage, "BtnBack", *home);
  LeadTo(*garage, "BtnCustomize", *customize);
  // BindCustomize put this controller on the panel's root, so the customisation must have gone
  // through BuildScreen first. The panel gets the garage's animation here because its own binder
  // sees only its own root.
  customize->GetComponent<UICustomizeController>()->uiGara = *garage;
  OpenOn(*garage, "BtnUpgrade", *upgrade);
  OpenOn(*home, "Buttons/BtnShop", *shop);
  OpenOn(*home, "Buttons/BtnDailyReward", *daily);
  // BindSelectMode has already given this "BtnBack" a press that hides the mode screen; the
  // controller is added on top of it and receives the same button.
  auto& back = modes->gameObject().AddComponent<BtnBackToGarageController>();
  back.backBtn = UiBind::Find<Button>(modes->gameObject(), "BtnBack");
}

}  // namespace scenes::menu
