#include "scenes/CarEffects.h"

#include <algorithm>
#include <string>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/World.h"
#include "engine/render/RenderSettings.h"

namespace scenes {
namespace {

using engine::Color;
using engine::detail::Rgb;

// Where the streaks leave the car: off the corners of its tail, low (metres, car frame), so they trail
// beside the body instead of across it.
constexpr float kTailBehind = 2.2f, kTailHeight = 0.3f, kTailSide = 0.85f;
// From the car's origin down to where its tyres meet the ground.
constexpr float kWheelDrop = 0.5f;

engine::ParticleBurst& Emitter(engine::Transform& parent, const char* name) {
  engine::GameObject& object = engine::CreateGameObject(name, &parent);
  return object.AddComponent<engine::ParticleBurst>();
}

}  // namespace

CarEffects& CarEffects::Build(engine::CarController& car) {
  engine::GameObject& root = engine::CreateGameObject("CarEffects");
  CarEffects& effects = root.AddComponent<CarEffects>();
  effects.car = car;

  engine::ParticleBurst& dust = Emitter(root.transform(), "LandingDust");
  // Low and wide: a ring of puffs thrown out along the ground.
  dust.speed = 7;
  dust.spread = 85;
  dust.lifetime = 0.7f;
  dust.size = 0.45f;
  dust.gravity = 2;
  dust.startColor = Color(0.78f, 0.72f, 0.6f, 0.55f);
  dust.endColor = Color(0.78f, 0.72f, 0.6f, 0);
  dust.seed = 11;

  engine::ParticleBurst& sparks = Emitter(root.transform(), "ImpactSparks");
  sparks.count = 14;
  sparks.speed = 7;
  sparks.spread = 120;
  sparks.lifetime = 0.5f;
  sparks.size = 0.18f;
  sparks.startColor = Rgb(0xffd23f);
  sparks.endColor = Color(0.95f, 0.35f, 0.1f, 0);
  sparks.seed = 12;

  engine::ParticleBurst& streak = Emitter(root.transform(), "BoostStreak");
  streak.count = 2;
  streak.speed = 3;
  streak.spread = 10;
  streak.lifetime = 0.3f;
  streak.size = 0.14f;
  streak.gravity = 0;
  streak.startColor = Color(1, 1, 1, 0.75f);
  streak.endColor = Color(0.6f, 0.8f, 1, 0);
  streak.seed = 13;

  effects.dust = dust;
  effects.sparks = sparks;
  effects.streak = streak;
  return effects;
}

void CarEffects::LateUpdate() {
  engine::CarController* driven = car.get();
  if (!driven) return;
  const engine::Transform& body = driven->transform();

  const float air = driven->airTime();
  if (air == 0 && airTime_ >= engine::CarController::kMinJumpTime && dust) {
    dust->count = std::clamp(static_cast<int>(10 + 12 * airTime_), 10, 40);
    dust->transform().SetPosition(body.position() - body.up() * kWheelDrop);
    dust->Play();
  }
  airTime_ = air;

  if (driven->damage() > damage_ && sparks) {
    sparks->transform().SetPosition(body.position() + body.up() * 0.6f);
    sparks->Play();
  }
  damage_ = driven->damage();

  if (driven->isBoosting() && streak) {
    // The puffs leave backwards off both tail corners; the car drives on and draws them out into two
    // streaks.
    streak->transform().SetRotation(engine::Quaternion::LookRotation(body.up(), -body.forward()));
    for (float side : {-kTailSide, kTailSide}) {
      streak->transform().SetPosition(body.position() - body.forward() * kTailBehind +
                                      body.up() * kTailHeight + body.right() * side);
      streak->Play();
    }
  }
}

}  // namespace scenes
