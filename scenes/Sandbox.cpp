#include "scenes/Sandbox.h"

#include <cmath>
#include <numbers>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/ChaseCamera.h"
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
#include "engine/vehicle/Route.h"
#include "engine/vehicle/RouteFollower.h"
#include "scenes/CarEffects.h"
#include "scenes/CarSounds.h"
#include "scenes/FinishShot.h"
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
constexpr float kStartZ = -85;
/// The autopilot's waypoints along the centre line. The last is far enough past the landing ramp that
/// braking for it starts only once the car is down.
constexpr float kRouteZ[] = {kStartZ + 10, 0, 35, 85, 125};
/// The crates stand across the road where the car slows down.
constexpr float kCratesZ = 100;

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
  const engine::CarBlueprint model;
  GameObject& car = engine::CarFactory::Build(nullptr, model);
  car.tag = "Player";
  // Wheels on the ground with the suspension at rest.
  car.transform().SetPosition({0, model.wheelDrop + model.wheelRadius, kStartZ});
  auto& controller = *car.GetComponent<engine::CarController>();
  controller.usePlayerInput = true;
  return controller;
}

/// Down the run-up's centre line, over the kicker and the landing ramp and on through the crates to a
/// stop; then the finish shot looks back at the car and the ramps.
void Autopilot(engine::CarController& car) {
  GameObject& path = engine::CreateGameObject("Route");
  for (float z : kRouteZ) {
    GameObject& point = engine::CreateGameObject("Waypoint", &path.transform());
    point.transform().SetPosition({0, 0, z});
  }
  auto& follower = car.gameObject().AddComponent<engine::RouteFollower>();
  follower.route = path.AddComponent<engine::Route>();
  follower.boostOnStraights = true;
  // What the car can do on full brakes, so it stops where it plans to.
  follower.braking = 6;

  GameObject& shot = engine::CreateGameObject("FinishShot");
  auto& view = shot.AddComponent<FinishShot>();
  view.autopilot = follower;
  view.follow = view.lookAt = car.transform();
  view.bodyOffset = {3.5f, 1.8f, 8};
}

}  // namespace

void BuildSandbox(engine::Scene&, Driver driver) {
  GameObject& ground = engine::CreateGameObject("Ground");
  ground.AddComponent<engine::MeshRenderer>(engine::ProceduralMesh::Plane(2000, 2000),
                                            std::make_shared<engine::Material>(kGrass));
  auto& soil = ground.AddComponent<engine::BoxCollider>();
  soil.SetSize({2000, 1, 2000});
  soil.SetCenter({0, -0.5f, 0});
  // From behind the start to under the kicker.
  Solid("RunUp", {9, 0.04f, 20 - kStartZ}, kAsphalt, {0, 0.02f, kStartZ / 2}, {}, nullptr, false);
  for (float z = kStartZ - 8; z < -4; z += 6)
    Solid("Dash", {0.25f, 0.01f, 2.5f}, Color::white(), {0, 0.045f, z}, {}, nullptr, false);
  Ramp("Kicker", {0, 0, 0}, 10, 15, 7);
  // A car leaving the kicker at about 105 km/h (boosting down the run-up) lands on the middle of the
  // landing ramp, which falls 5° from z = 35 to the ground at z = 85: low enough at its top that a
  // nose pitched down in flight clears the edge.
  const float fall = 5 * std::numbers::pi_v<float> / 180;
  Ramp("Landing", {0, 50 * std::tan(fall), 35}, 50 / std::cos(fall), -5, 10);
  const Color crates[] = {Rgb(0xe63946), Color::white(), Rgb(0xffd23f)};
  for (int i = 0; i < 6; ++i) {
    GameObject& crate =
        Solid("Crate", {1.1f, 1.1f, 1.1f}, crates[i % 3], {-4.0f + 1.6f * i, 0.55f, kCratesZ});
    crate.AddComponent<engine::Rigidbody>().SetMass(40);
  }

  engine::CarController& car = Car();
  if (driver == Driver::Autopilot) Autopilot(car);
  auto& meter = car.gameObject().AddComponent<StuntMeter>();
  meter.target = car;
  CarEffects::Build(car);
  CarSounds::Build(car);

  GameObject& eye = engine::CreateGameObject("Main Camera");
  eye.tag = "MainCamera";
  eye.AddComponent<engine::Camera>().farClipPlane = 1500;
  eye.AddComponent<engine::CameraBrain>().blendTime = 0.5f;
  engine::CreateGameObject("ChaseCamera").AddComponent<engine::ChaseCamera>().target = car;

  SandboxHud::Build(car, meter);
}

}  // namespace scenes
