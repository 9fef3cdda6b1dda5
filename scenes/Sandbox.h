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

/// Autoplay input: full throttle down the run-up and over the ramps, boosting until the nitro is
/// spent, then an easy turn past the crates.
inline constexpr std::string_view kSandboxAutoplay =
    R"([{"t":0,"throttle":1,"boost":true},{"t":6,"boost":false},{"t":9.5,"steer":0.4,"throttle":0.5}])";

}  // namespace scenes
