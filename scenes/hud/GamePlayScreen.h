// The gameplay screen of a mode scene as scene assembly wires it: assets/ui/GamePlay.json with the screen
// class on its canvas and its fields bound by path, the on-screen driving buttons, the repair button and
// respawn counter, the player's input on foot, and the walking and driving cameras under the camera brain.
#pragma once

namespace Base::Brimwood {
class UIGamePlayManager;
class UIJumpGamePlayManager;
class UIRampGamePlayManager;
class UISPCityGamePlayManager;
}  // namespace Base::Brimwood

namespace scenes::GamePlayScreen {

/// The base screen, for modes without widgets of their own.
Base::Brimwood::UIGamePlayManager& Build();
/// The ramp mode's screen: the base layout with assets/ui/GamePlayRamp.json over it (mission panels,
/// event widgets' place, checkpoint banner, wrong-way alert).
Base::Brimwood::UIRampGamePlayManager& BuildRamp();
/// The car jump mode's screen: the base layout with assets/ui/GamePlayJump.json over it (countdown,
/// distance and air-time panels, result images).
Base::Brimwood::UIJumpGamePlayManager& BuildJump();
/// The Special City's screen: the base layout with assets/ui/GamePlaySPCity.json over it (coin counter,
/// the Special City event widgets of assets/ui/EventSPCity.json, the flying coin icon), the icon spawner
/// on it, and the reward offers of the screen registry when it has them.
Base::Brimwood::UISPCityGamePlayManager& BuildSPCity();

}  // namespace scenes::GamePlayScreen
