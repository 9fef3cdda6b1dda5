// The sandbox: its level file (assets/levels/Sandbox.json: ground, a run-up road, a kicker ramp, a
// landing ramp, a row of crates to knock over) with a car, a chase camera and the speed, nitro and
// airtime HUD.
#pragma once

#include "scenes/Driver.h"

namespace engine {
class Scene;
}

namespace scenes {

/// Scene builder registered as "Sandbox". With the autopilot driving, a RouteFollower takes the car
/// down the file's route on full throttle and boost, over both ramps and on through the crates.
void BuildSandbox(engine::Scene& scene, Driver driver);

}  // namespace scenes
