#include "scenes/CarEffects.h"

#include <algorithm>
#include <cstdint>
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
// From the car's origin down to where its tyres meet the ground, and up to its flanks where sparks fly.
constexpr float kWheelDrop = 0.5f, kFlankHeight = 0.6f;

/// How one effect's particles look and fly.
struct Style {
  const char* name;
  int count;
  float speed, spread, lifetime, size, gravity;
  Color start, end;
  std::uint32_t seed;
};

// Dust: low and wide, a ring of puffs thrown out along the ground (its count follows the flight).
const Style kDust{"LandingDust",
                  16,
                  7,
                  85,
                  0.7f,
                  0.45f,
                  2,
                  Color(0.78f, 0.72f, 0.6f, 0.55f),
                  Color(0.78f, 0.72f, 0.6f, 0),
                  11};
const Style kSparks{
    "ImpactSparks", 14, 7, 120, 0.5f, 0.18f, 9.81f, Rgb(0xffd23f), Color(0.95f, 0.35f, 0.1f, 0), 12};
const Style kStreak{"BoostStreak",           2, 3, 10, 0.3f, 0.14f, 0, Color(1, 1, 1, 0.75f),
                    Color(0.6f, 0.8f, 1, 0), 13};

engine::ParticleBurst& Emitter(engine::Transform& parent, const Style& style) {
  engine::ParticleBurst& burst =
      engine::CreateGameObject(style.name, &parent).AddComponent<engine::ParticleBurst>();
  burst.count = style.count;
  burst.speed = style.speed;
  burst.spread = style.spread;
  burst.lifetime = style.lifetime;
  burst.size = style.size;
  burst.gravity = style.gravity;
  burst.startColor = style.start;
  burst.endColor = style.end;
  burst.seed = style.seed;
  return burst;
}

}  // namespace

CarEffects& CarEffects::Build(engine::CarController& car) {
  engine::GameObject& root = engine::CreateGameObject("CarEffects");
  CarEffects& effects = root.AddComponent<CarEffects>();
  effects.car = car;
  effects.dust = Emitter(root.transform(), kDust);
  effects.sparks = Emitter(root.transform(), kSparks);
  effects.streak = Emitter(root.transform(), kStreak);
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
    sparks->transform().SetPosition(body.position() + body.up() * kFlankHeight);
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
