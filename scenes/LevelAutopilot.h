// Plays a ramp level by itself through the player's inputs: confirms the first character at the picker,
// walks it to the first owned car and gets in (the on-screen buttons' virtual presses), then drives the
// level's route with a RouteFollower (throttle, steering, boost and brake of the car); after a fall it
// waits for the respawn and drives on from the nearest waypoint.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/Route.h"
#include "engine/vehicle/RouteFollower.h"
#include "gameplay/rig/PlayerVehicleEntry.h"

namespace scenes {

class LevelAutopilot final : public engine::Behaviour {
 public:
  enum class Phase { Choosing, Walking, Driving };

  /// The racing line to follow.
  engine::Ref<engine::Route> route;
  /// How hard the follower plans to brake, m/s²: what the cars manage with the throttle easing in.
  float braking = 5;

  Phase phase() const { return phase_; }
  /// The car it drives, once it is in one.
  engine::CarController* car() const { return car_.get(); }

  void Update() override;
  void OnDisable() override;

 private:
  void Choose();
  void Walk();
  void Drive();
  /// Holds `action`'s virtual button as `held` says, pressing or releasing it only on a change.
  void Hold(int action, bool held);
  void ReleaseAll();

  Phase phase_ = Phase::Choosing;
  engine::Ref<engine::CarController> car_;
  engine::Ref<engine::RouteFollower> follower_;
  /// The get-in press's reach comes from the player's entry component.
  engine::Ref<Base::Brimwood::PlayerVehicleEntry> entry_;
  bool waitingForRespawn_ = false;
  /// The virtual buttons it holds, by DrivingAction.
  unsigned held_ = 0;
};

}  // namespace scenes
