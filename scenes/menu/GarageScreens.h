// The garage's screens and popups as entries of the menu list: the garage with its item list, the list
// entry part, the customisation and upgrade panels, the shop, the daily reward and the reward-car popup;
// and the presses that lead between them and the home screen.
#pragma once

namespace engine {
class GameObject;
}

namespace scenes::menu {

void BindGarage(engine::GameObject& root);
void BindGarageItem(engine::GameObject& root);
void BindCustomize(engine::GameObject& root);
/// The upgrade panel the garage opens over itself for the standing car.
void BindUpgrade(engine::GameObject& root);
void BindShop(engine::GameObject& root);
void BindDailyReward(engine::GameObject& root);
/// The reward-car popup, one of the registry's popups.
void BindRewardUnlockCar(engine::GameObject& root);

/// Wires the home screen's Garage, Shop and Daily Reward buttons, the garage's Back and Customise and the
/// customisation's way back, once every menu screen under `canvas` is built.
void LinkGaragePanels(const engine::GameObject& canvas);

}  // namespace scenes::menu
