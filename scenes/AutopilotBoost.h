// The autopilot's boost on a car jump level: holds the car's boost input down from the fixed step after
// the route follower has set its inputs. The follower boosts only where the route allows more than the
// car's top speed, and the game's cars get their boost from the nitro controller (a higher top speed
// while boosting), not from the car's own boost factor, so it would never press it.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/vehicle/CarController.h"

namespace scenes {

/// Goes on the car after its RouteFollower, so its fixed step comes after the follower's.
class AutopilotBoost final : public engine::Behaviour {
 public:
  engine::Ref<engine::CarController> car;
  /// Boost is held down.
  bool held = false;

  void FixedUpdate() override;
};

}  // namespace scenes
