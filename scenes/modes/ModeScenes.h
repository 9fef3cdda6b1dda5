// The mode scenes a level is played on top of: "RampGamePlay" (the seasons, the Free City season
// among them) and "GamePlay" (the plain level list LV_<n>, played by the ramp mode on the global
// current level) — the session, the ramp gameplay screen with its cameras, the mission progress and
// the scene-start state requests; "JumpGamePlay" (the car jump session and its screen) and
// "SpecialCityGamePlay" (the city's session, its event progress and its screen). And "MainMenu", a
// stand-in the failure path of a level load returns to until the menus come.
#pragma once

#include "engine/object/SceneManager.h"

namespace scenes {

void RegisterModeScenes(engine::SceneManager& manager);

}  // namespace scenes
