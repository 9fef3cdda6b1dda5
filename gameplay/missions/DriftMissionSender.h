// On a car: the distance covered while drifting is reported as Drift, in pieces of at least one metre
// (shorter movements add up until they reach one).
#pragma once

#include "engine/math/Vector.h"
#include "engine/object/Ref.h"
#include "engine/vehicle/CarController.h"
#include "gameplay/missions/MissionSender.h"

namespace Base::Brimwood {

class DriftMissionSender : public MissionSender {
 public:
  /// The car on the same object when not set.
  engine::Ref<engine::CarController> car;
  /// Where the car was at the last report (or while not drifting, last frame).
  engine::Vector3 start;
  /// Where it is this frame.
  engine::Vector3 end;

  static constexpr float kMinAngle = 0.15f;
  static constexpr float kMinDistance = 1;

  void Awake() override;
  void Start() override;
  void Update() override;
};

}  // namespace Base::Brimwood
