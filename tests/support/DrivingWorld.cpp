#include "tests/support/DrivingWorld.h"

#include <cmath>
#include <numbers>

#include "engine/object/GameObject.h"
#include "engine/vehicle/CarFactory.h"
#include "tests/support/PhysicsObjects.h"

namespace testing_support {

void FlatGround() {
  StaticBox("Ground", {0, -0.5f, 0}, {600, 1, 600});
}

void Kicker(float start, float length, float height) {
  // A tilted slab whose top face starts at the ground; its lower end sinks into the ground.
  constexpr float kThickness = 0.5f;
  float slope = std::hypot(length, height);
  float angle = std::atan2(height, length);
  float up = std::cos(angle) * kThickness / 2;
  engine::Vector3 centre{0, height / 2 - up, start + length / 2 + std::sin(angle) * kThickness / 2};
  engine::GameObject& ramp = StaticBox("Kicker", centre, {8, kThickness, slope});
  ramp.transform().SetEulerAngles({-angle * 180 / std::numbers::pi_v<float>, 0, 0});
}

engine::CarController& ParkedCar(engine::Vector3 position, const engine::CarBlueprint& blueprint) {
  engine::GameObject& car = engine::CarFactory::Build(nullptr, blueprint);
  // Wheels on the ground, suspension at rest: it settles by the static sag only.
  float height = blueprint.wheelDrop + blueprint.wheelRadius;
  car.transform().SetPosition({position.x, height, position.z});
  return *car.GetComponent<engine::CarController>();
}

}  // namespace testing_support
