/*
 * Lists the city's popups and builds them under the registry. Each entry pairs a layout with a
 * binder, which adds the controller, finds its widgets by path and stores the panel's animation in
 * a registry slot. The two coin offers share one binder and differ in multiplier and slot.
 */
#include "scenes/modes/CityPopups.h"

#include "core/UIAnim.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBind.h"
#include "frontend/UIExtraBonusController.h"
#include "frontend/UIInstance.h"
#include "frontend/UIWaitCompleteSPCityController.h"
#include "scenes/menu/ScreenBinding.h"

namespace scenes {
namespace {

using Base::Brimwood::UIExtraBonusController;
using Base::Brimwood::UIInstance;
using engine::GameObject;
using engine::ui::UiBind;
using menu::AnimOf;
using menu::RegisterPanel;

void BindWaitComplete(GameObject& root) {
  auto& wait = root.AddComponent<Base::Brimwood::UIWaitCompleteSPCityController>();
  wait._uiAnim = AnimOf(root);
  wait.txtTimeShowAds = UiBind::Find<engine::ui::Text>(root, "Panel/Countdown");
  RegisterPanel(root, &UIInstance::UIWaitSPCity);
}

// Leaves registration to the callers, since each offer fills a different slot.
void BindOffer(GameObject& root, UIExtraBonusController::MultipleType multiple) {
  auto& offer = root.AddComponent<UIExtraBonusController>();
  offer._uiAnim = AnimOf(root);
  offer._multipleType = multiple;
  offer.btnYes = UiBind::Find<engine::ui::Button>(root, "Panel/BtnYes");
  offer.btnNo = UiBind::Find<engine::ui::Button>(root, "Panel/BtnNo");
  offer.txtReward = UiBind::Find<engine::ui::Text>(root, "Panel/Reward");
}

void BindDoubleCoins(GameObject& root) {
  BindOffer(root, UIExtraBonusController::MultipleType::X2);
  RegisterPanel(root, &UIInstance::UIX2Coins);
}

void BindTripleCoins(GameObject& root) {
  BindOffer(root, UIExtraBonusController::MultipleType::X3);
  RegisterPanel(root, &UIInstance::UIX3Coins);
}

// ExtraBonus appears twice on purpose: the layout is built once per entry, giving two separate
// panels. The Popup kind matters too, because the binders read the panel animation that a part
// would not have.
constexpr menu::ScreenEntry kPopups[] = {
    {"WaitCompleteSPCity", menu::ScreenKind::Popup, &BindWaitComplete},
    {"ExtraBonus", menu::ScreenKind::Popup, &BindDoubleCoins},
    {"ExtraBonus", menu::ScreenKind::Popup, &BindTripleCoins},
};

}  // namespace

std::span<const menu::ScreenEntry> CityPopups() {
  return kPopups;
}

void BuildCityPopups(engine::Transform& registry) {
  // The registry must be the parent: the binders find it by searching upwards and would otherwise
  // leave the slots unfilled.
  for (const menu::ScreenEntry& popup : CityPopups()) menu::BuildScreen(popup, &registry);
}

}  // namespace scenes
