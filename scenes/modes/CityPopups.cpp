#include "scenes/modes/CityPopups.h"

#include "core/UIAnim.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBind.h"
#include "frontend/UIExtraBonusController.h"
#include "frontend/UIInstance.h"
#include "frontend/UIWaitCompleteSPCityController.h"

namespace scenes {
namespace {

using Base::Brimwood::UIExtraBonusController;
using Base::Brimwood::UIInstance;
using engine::GameObject;
using engine::ui::UiBind;

Base::UIAnim& AnimOf(GameObject& root) {
  return *root.GetComponent<Base::UIAnim>();
}

/// The registry the popup is built under.
UIInstance* RegistryOf(const GameObject& root) {
  const engine::Transform* parent = root.transform().parent();
  return parent ? parent->gameObject().GetComponent<UIInstance>() : nullptr;
}

void BindWaitComplete(GameObject& root) {
  auto& wait = root.AddComponent<Base::Brimwood::UIWaitCompleteSPCityController>();
  wait._uiAnim = AnimOf(root);
  wait.txtTimeShowAds = UiBind::Find<engine::ui::Text>(root, "Panel/Countdown");
  if (UIInstance* registry = RegistryOf(root)) registry->UIWaitSPCity = wait._uiAnim;
}

UIExtraBonusController& BindOffer(GameObject& root, UIExtraBonusController::MultipleType multiple) {
  auto& offer = root.AddComponent<UIExtraBonusController>();
  offer._uiAnim = AnimOf(root);
  offer._multipleType = multiple;
  offer.btnYes = UiBind::Find<engine::ui::Button>(root, "Panel/BtnYes");
  offer.btnNo = UiBind::Find<engine::ui::Button>(root, "Panel/BtnNo");
  offer.txtReward = UiBind::Find<engine::ui::Text>(root, "Panel/Reward");
  return offer;
}

void BindDoubleCoins(GameObject& root) {
  UIExtraBonusController& offer = BindOffer(root, UIExtraBonusController::MultipleType::X2);
  if (UIInstance* registry = RegistryOf(root)) registry->UIX2Coins = offer._uiAnim;
}

void BindTripleCoins(GameObject& root) {
  UIExtraBonusController& offer = BindOffer(root, UIExtraBonusController::MultipleType::X3);
  if (UIInstance* registry = RegistryOf(root)) registry->UIX3Coins = offer._uiAnim;
}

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
  for (const menu::ScreenEntry& popup : CityPopups()) menu::BuildScreen(popup, &registry);
}

}  // namespace scenes
