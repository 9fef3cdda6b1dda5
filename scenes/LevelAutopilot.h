// Plays a level by itself through the player's inputs: confirms the first character at the picker,
// walks it to the player's current car (or the first owned one) and gets in (the on-screen buttons'
// virtual presses) — or, in the city, takes the car the character was put into — then drives the
// level's route with a RouteFollower (throttle, steering, boost and brake of the car); after a fall it
// waits for the respawn and drives on from the nearest waypoint. On a car jump level it saves the nitro
// for the last stretch before the lip; at a drift point of the route it lets go of the follower and
// circles on full throttle and full lock, thrown into the slide by the handbrake (the virtual buttons),
// for the point's seconds.
#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/Route.h"
#include "engine/vehicle/RouteFollower.h"
#include "gameplay/rig/PlayerVehicleEntry.h"

namespace scenes {

class AutopilotBoost;

class LevelAutopilot final : public engine::Behaviour {
 public:
  enum class Phase { Choosing, Walking, Driving };

  /// The racing line to follow.
  engine::Ref<engine::Route> route;
  /// How hard the follower plans to brake, m/s²: what the cars manage with the throttle easing in.
  float braking = 5;
  /// Seconds to drift at each waypoint of the route (0: drive on); empty: never.
  std::vector<float> drifts;
  /// Where the boost should run out: the car jump level's lip (its end volume); none: boost on every
  /// straight.
  engine::Ref<engine::Transform> boostUntil;

  Phase phase() const { return phase_; }
  /// The car it drives, once it is in one.
  engine::CarController* car() const { return car_.get(); }

  void Update() override;
  void OnDisable() override;

 private:
  void Choose();
  void Walk();
  void Drive();
  void StartDriving(engine::CarController& car);
  /// On a jump level: boost once the nitro left lasts from here to the lip.
  void TimeTheBoost();
  /// Starts or ends a drift at the route's drift points; true while drifting.
  bool Drift(engine::RouteFollower& follower);
  /// Holds `action`'s virtual button as `held` says, pressing or releasing it only on a change.
  void Hold(int action, bool held);
  void ReleaseAll();

  Phase phase_ = Phase::Choosing;
  engine::Ref<engine::CarController> car_;
  engine::Ref<engine::RouteFollower> follower_;
  engine::Ref<AutopilotBoost> boost_;
  /// The get-in press's reach comes from the player's entry component.
  engine::Ref<Base::Brimwood::PlayerVehicleEntry> entry_;
  bool waitingForRespawn_ = false;
  /// The drift points already driven, and the seconds left of the drift under way.
  std::vector<bool> drifted_;
  float driftLeft_ = 0;
  float driftSeconds_ = 0;
  /// The waypoint the follower headed for last frame; -1 until it has headed for one.
  int lastTarget_ = -1;
  /// The virtual buttons it holds, by DrivingAction.
  unsigned held_ = 0;
};

}  // namespace scenes
