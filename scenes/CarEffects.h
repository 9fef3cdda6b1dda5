// The particles a car throws while it drives: a dust burst when it lands a jump (bigger for longer
// flights), sparks when an impact damages it, and wind streaks off its tail while the nitro burns.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/ParticleBurst.h"
#include "engine/vehicle/CarController.h"

namespace scenes {

class CarEffects final : public engine::Behaviour {
 public:
  /// Builds the effects for `car` on a new object, with one particle emitter per effect.
  static CarEffects& Build(engine::CarController& car);

  engine::Ref<engine::CarController> car;
  engine::Ref<engine::ParticleBurst> dust, sparks, streak;

  void LateUpdate() override;

 private:
  float airTime_ = 0;
  float damage_ = 0;
};

}  // namespace scenes
