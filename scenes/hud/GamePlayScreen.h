// The gameplay screen of a mode scene as scene assembly wires it: assets/ui/GamePlay.json with the screen
// class on its canvas and its fields bound by path, the on-screen driving buttons, the repair button and
// respawn counter, the player's input on foot, and the walking and driving cameras under the camera brain.
#pragma once

namespace Base::Brimwood {
class UIGamePlayManager;
class UIRampGamePlayManager;
}  // namespace Base::Brimwood

namespace scenes::GamePlayScreen {

/// The base screen, for modes without widgets of their own.
Base::Brimwood::UIGamePlayManager& Build();
/// The ramp mode's screen: the base layout with assets/ui/GamePlayRamp.json over it (mission panels,
/// event widgets' place, checkpoint banner, wrong-way alert).
Base::Brimwood::UIRampGamePlayManager& BuildRamp();

}  // namespace scenes::GamePlayScreen
