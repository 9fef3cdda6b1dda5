#include "scenes/Sandbox.h"

#include <cmath>
#include <numbers>

#include "engine/camera/Camera.h"
#include "engine/math/Quaternion.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/render/RenderSettings.h"
#include "scenes/FollowCamera.h"
#include "scenes/PlaceholderCar.h"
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

GameObject& PlaceholderCarObject() {
  GameObject& car = engine::CreateGameObject("Car");
  car.tag = "Player";
  car.layer = kCarLayer;
  car.transform().SetPosition({0, 1.0f, kStartZ});
  car.AddComponent<engine::BoxCollider>().SetSize({1.8f, 1.0f, 4.0f});
  car.GetComponent<engine::BoxCollider>()->SetCenter({0, -0.15f, 0});
  auto& body = car.AddComponent<engine::Rigidbody>();
  body.SetMass(1200);
  body.SetAngularDrag(0.5f);
  body.SetCenterOfMass({0, -0.4f, 0});
  car.AddComponent<PlaceholderCar>();
  Solid("Body", {1.8f, 0.6f, 4.0f}, Rgb(0xe63946), {0, -0.05f, 0}, {}, &car.transform(), false);
  Solid("Cabin", {1.5f, 0.5f, 2.0f}, Rgb(0x29334a), {0, 0.5f, -0.3f}, {}, &car.transform(), false);
  for (float x : {-0.9f, 0.9f})
    for (float z : {-1.3f, 1.3f}) {
      GameObject& wheel = engine::CreateGameObject("Wheel", &car.transform());
      wheel.transform().SetLocalPosition({x, -0.45f, z});
      wheel.transform().SetLocalEulerAngles({0, 0, 90});
      wheel.AddComponent<engine::MeshRenderer>(engine::ProceduralMesh::Cylinder(0.38f, 0.32f, 14),
                                               std::make_shared<engine::Material>(Rgb(0x1d1f24)));
    }
  GameObject& shadow = engine::CreateGameObject("shadow", &car.transform());
  shadow.transform().SetLocalPosition({0, -0.3f, 0});
  auto& blob = shadow.AddComponent<engine::BlobShadow>();
  blob.size = {2.4f, 4.6f};
  blob.opacity = 0.55f;
  return car;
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
  // The landing ramp falls 8° from z = 40 to the ground at z = 70.
  const float fall = 8 * std::numbers::pi_v<float> / 180;
  Ramp("Landing", {0, 30 * std::tan(fall), 40}, 30 / std::cos(fall), -8, 10);
  const Color crates[] = {Rgb(0xe63946), Color::white(), Rgb(0xffd23f)};
  for (int i = 0; i < 6; ++i) {
    GameObject& crate = Solid("Crate", {1.1f, 1.1f, 1.1f}, crates[i % 3], {-4.0f + 1.6f * i, 0.55f, 110});
    crate.AddComponent<engine::Rigidbody>().SetMass(40);
  }

  GameObject& car = PlaceholderCarObject();
  auto& meter = car.AddComponent<StuntMeter>();
  meter.target = car.GetComponent<engine::Rigidbody>();
  meter.groundReach = 1.25f;

  GameObject& eye = engine::CreateGameObject("Main Camera");
  eye.tag = "MainCamera";
  eye.AddComponent<engine::Camera>().farClipPlane = 1500;
  auto& follow = eye.AddComponent<FollowCamera>();
  follow.target = car.transform();
  follow.Snap();

  SandboxHud::Build(*car.GetComponent<PlaceholderCar>(), meter);
}

}  // namespace scenes
