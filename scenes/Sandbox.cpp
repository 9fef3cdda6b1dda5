#include "scenes/Sandbox.h"

#include <cmath>
#include <numbers>

#include "engine/camera/Camera.h"
#include "engine/math/Quaternion.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/render/RenderSettings.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/CarFactory.h"
#include "scenes/FollowCamera.h"
#include "scenes/SandboxHud.h"
#include "scenes/StuntMeter.h"

namespace scenes {

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector3;
using engine::detail::Rgb;

constexpr Color kGrass = Rgb(0x5b9e4a), kAsphalt = Rgb(0x4a4d55), kOrange = Rgb(0xf29b1d);
/// The car starts here, facing +Z down the run-up; the kicker begins at z = 0.
constexpr float kStartZ = -110;

GameObject& Solid(const char* name, Vector3 size, Color color, Vector3 position, Vector3 euler = {},
                  engine::Transform* parent = nullptr, bool collides = true) {
  GameObject& go = engine::CreateGameObject(name, parent);
  go.transform().SetLocalPosition(position);
  go.transform().SetLocalEulerAngles(euler);
  go.AddComponent<engine::MeshRenderer>(engine::ProceduralMesh::Box(size),
                                        std::make_shared<engine::Material>(color));
  if (collides) go.AddComponent<engine::BoxCollider>().SetSize(size);
  return go;
}

/// An orange slab whose top face runs from `start` (its near edge) rising at `degrees` over `length`
/// along +Z (negative degrees fall), with white stripes along both edges.
void Ramp(const char* name, Vector3 start, float length, float degrees, float width) {
  constexpr float kThickness = 0.6f;
  const float a = degrees * std::numbers::pi_v<float> / 180;
  const Vector3 topMiddle = start + Vector3(0, std::sin(a), std::cos(a)) * (length / 2);
  const Vector3 normal(0, std::cos(a), -std::sin(a));
  GameObject& ramp = Solid(name, {width, kThickness, length}, kOrange, topMiddle - normal * (kThickness / 2),
                           {-degrees, 0, 0});
  for (float side : {-1.0f, 1.0f})
    Solid("Stripe", {0.3f, 0.02f, length}, Color::white(),
          {side * (width / 2 - 0.2f), kThickness / 2 + 0.01f, 0}, {}, &ramp.transform(), false);
}

engine::CarController& Car() {
  const engine::CarSpec spec;
  GameObject& car = engine::CarFactory::Build(nullptr, spec);
  car.tag = "Player";
  // Wheels on the ground with the suspension at rest.
  car.transform().SetPosition({0, spec.wheelDrop + spec.wheelRadius, kStartZ});
  auto& controller = *car.GetComponent<engine::CarController>();
  controller.usePlayerInput = true;
  return controller;
}

}  // namespace

void BuildSandbox(engine::Scene&) {
  GameObject& ground = engine::CreateGameObject("Ground");
  ground.AddComponent<engine::MeshRenderer>(engine::ProceduralMesh::Plane(2000, 2000),
                                            std::make_shared<engine::Material>(kGrass));
  auto& soil = ground.AddComponent<engine::BoxCollider>();
  soil.SetSize({2000, 1, 2000});
  soil.SetCenter({0, -0.5f, 0});
  Solid("RunUp", {9, 0.04f, 130}, kAsphalt, {0, 0.02f, kStartZ + 55}, {}, nullptr, false);
  for (float z = kStartZ - 8; z < -4; z += 6)
    Solid("Dash", {0.25f, 0.01f, 2.5f}, Color::white(), {0, 0.045f, z}, {}, nullptr, false);
  Ramp("Kicker", {0, 0, 0}, 10, 15, 7);
  // A car leaving the kicker at about 120 km/h (boosting down the run-up) lands on the middle of the
  // landing ramp, which falls 6° from z = 50 to the ground at z = 90: low enough at its top that a
  // nose pitched down in flight clears the edge.
  const float fall = 6 * std::numbers::pi_v<float> / 180;
  Ramp("Landing", {0, 40 * std::tan(fall), 50}, 40 / std::cos(fall), -6, 10);
  const Color crates[] = {Rgb(0xe63946), Color::white(), Rgb(0xffd23f)};
  for (int i = 0; i < 6; ++i) {
    GameObject& crate = Solid("Crate", {1.1f, 1.1f, 1.1f}, crates[i % 3], {-4.0f + 1.6f * i, 0.55f, 125});
    crate.AddComponent<engine::Rigidbody>().SetMass(40);
  }

  engine::CarController& car = Car();
  auto& meter = car.gameObject().AddComponent<StuntMeter>();
  meter.target = car;

  GameObject& eye = engine::CreateGameObject("Main Camera");
  eye.tag = "MainCamera";
  eye.AddComponent<engine::Camera>().farClipPlane = 1500;
  auto& follow = eye.AddComponent<FollowCamera>();
  follow.target = car.transform();
  follow.Snap();

  SandboxHud::Build(car, meter);
}

}  // namespace scenes
