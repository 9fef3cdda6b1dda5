// The sandbox: ground, a run-up road, a kicker ramp, a landing ramp, a row of crates to knock over, a
// car with a chase camera and the speed, nitro and airtime HUD.
#pragma once

#include <string_view>

namespace engine {
class Scene;
}

namespace scenes {

/// Scene builder registered as "Sandbox".
void BuildSandbox(engine::Scene& scene);

/// Autoplay input: full throttle down the run-up and over the ramps, boosting for the first seconds,
/// then a U-turn past the crates so that the last frame looks back at the ramps.
inline constexpr std::string_view kSandboxAutoplay =
    R"([{"t":0,"throttle":1,"boost":true},{"t":2,"boost":false},{"t":8.6,"steer":1,"throttle":0.7},{"t":11.2,"steer":0}])";

/// The layer of the car's body: ground probes leave it out.
inline constexpr int kCarLayer = 8;

}  // namespace scenes
