// On the player's car: follows the Dodi Dere route whose points the car passes and warns, with the
// ramp screen's alert and the "Alert" sound, while the car drives away from the next expected point.
#pragma once

#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace engine {
class Route;
}  // namespace engine

namespace Base::Brimwood {

class WrongTurnAlert : public engine::Behaviour {
 public:
  /// Facing further than this from the expected point (dot product) warns; nearer than kClearDot clears.
  static constexpr float kWrongDot = -0.7f;
  static constexpr float kClearDot = 0.7f;
  static constexpr float kCheckSeconds = 1;
  static constexpr float kSoundRepeatSeconds = 2;

  /// The route being followed.
  engine::Ref<engine::Route> waypointsContainer;
  /// The index of the next expected point.
  std::int32_t currentWaypoint = 0;
  /// Not used by the check.
  float nextWaypointPassRadius = 5;
  bool isWrongWay = false;

  /// Runs WrongwayCheck every second, the first time after one second (stopped when disabled).
  void Start() override;
  /// A route point passed: its route is followed from its first point, and the next point is expected.
  void OnTriggerEnter(engine::Collider& other) override;

  /// Warns or clears by the direction of the player's car against the expected point, while it drives
  /// grounded and in control in a Dodi Dere level that is being played.
  void WrongwayCheck();
  /// Plays "Alert" now and every two seconds until the warning clears.
  void PlayAlertSound();

 private:
  engine::Routine CheckEverySecond();
  engine::Routine RepeatAlert();
  void StopAlertSound();

  engine::RoutineHandle alertRepeat_;
};

}  // namespace Base::Brimwood
