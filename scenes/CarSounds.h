// What a car sounds like: the engine hum whose pitch follows its speed and whose loudness follows the
// throttle, a tyre squeal faded in while it drifts, the nitro whoosh when a boost starts and a crash thud
// when an impact damages it.
#pragma once

#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/vehicle/CarController.h"

namespace scenes {

class CarSounds final : public engine::Behaviour {
 public:
  /// Builds the sounds for `car` on a new object: one source per loop and one for the one-shots.
  static CarSounds& Build(engine::CarController& car);

  engine::Ref<engine::CarController> car;
  engine::Ref<engine::AudioSource> engineHum, squeal, shots;
  /// Played on `shots`; loaded once when built.
  std::shared_ptr<engine::AudioClip> nitroClip, crashClip;

  /// The engine's pitch at idle and at the car's top speed.
  static constexpr float kIdlePitch = 0.6f, kTopPitch = 2.0f;

  void Start() override;
  void Update() override;

 private:
  bool boosting_ = false;
  float damage_ = 0;
};

}  // namespace scenes
