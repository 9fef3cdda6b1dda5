// On a car: while playing, time with every wheel off the ground above 20 km/h is reported as AirTime.
#pragma once

#include "engine/object/Ref.h"
#include "engine/vehicle/CarController.h"
#include "gameplay/missions/MissionSender.h"

namespace Base::Brimwood {

class OnAirMissionSender : public MissionSender {
 public:
  /// The car on the same object when not set; its wheels are read through it.
  engine::Ref<engine::CarController> car;

  static constexpr float kMinSpeed = 20;

  void Awake() override;
  void Update() override;
};

}  // namespace Base::Brimwood
