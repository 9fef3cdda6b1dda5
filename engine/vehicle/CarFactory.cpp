/*
 * Assembles a car as a root object holding the Rigidbody, the chassis collider and the controller,
 * with body, cabin, centre-of-mass marker and shadow as children. Dimensions come from one
 * CarBlueprint, so meshes, colliders and suspension points agree. The controller is added last and
 * is handed the wheel list, tuning, marker and a prefab that builds a tyre under the parent it is
 * given.
 */
#include "engine/vehicle/CarFactory.h"

#include <memory>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/vehicle/CarController.h"

namespace engine::CarFactory {
namespace {

GameObject& Part(std::string name, Transform& parent, Vector3 position, std::shared_ptr<const Mesh> mesh,
                 Color color) {
  GameObject& go = CreateGameObject(std::move(name), &parent);
  go.transform().SetLocalPosition(position);
  go.AddComponent<MeshRenderer>(std::move(mesh), std::make_shared<Material>(color));
  return go;
}

// Left is −X and front is +Z: a track of 1.6, base of 2.6 and drop of 0.3 put WheelFL at (−0.8,
// −0.3, 1.3). The three flags are steers, driven and rear.
std::vector<CarWheel> Wheels(const CarBlueprint& blueprint) {
  const float x = blueprint.wheelTrack / 2, z = blueprint.wheelBase / 2, y = -blueprint.wheelDrop;
  return {
      {"WheelFL", {-x, y, z}, true, blueprint.frontDrive, false},
      {"WheelFR", {x, y, z}, true, blueprint.frontDrive, false},
      {"WheelRL", {-x, y, -z}, false, blueprint.rearDrive, true},
      {"WheelRR", {x, y, -z}, false, blueprint.rearDrive, true},
  };
}

}  // namespace

Prefab WheelModel(float radius, float width) {
  return {"Wheel", [radius, width](Transform* parent) -> GameObject& {
            GameObject& tyre = CreateGameObject("Tyre", parent);
            // The quarter turn lays the cylinder's own Y axis along the parent's X, the axle. The
            // hub is sized in this turned space, so its Y extent runs across the tyre: for a width
            // of 0.3 it is 0.315, standing 7.5 mm proud on each side.
            tyre.transform().SetLocalEulerAngles({0, 0, 90});
            tyre.AddComponent<MeshRenderer>(ProceduralMesh::Cylinder(radius, width, 12),
                                            std::make_shared<Material>(Color{0.12f, 0.12f, 0.13f}));
            // An off-centre hub block shows the wheel turning.
            Part("Hub", tyre.transform(), {radius * 0.35f, 0, 0},
                 ProceduralMesh::Box({radius * 0.6f, width * 1.05f, radius * 0.6f}),
                 Color{0.8f, 0.8f, 0.82f});
            return tyre;
          }};
}

GameObject& Build(Transform* parent, const CarBlueprint& blueprint) {
  World::Build build(World::Current());
  GameObject& car = CreateGameObject(blueprint.name, parent);
  Transform& root = car.transform();
  auto& rb = car.AddComponent<Rigidbody>();
  rb.SetMass(blueprint.mass);
  rb.SetAngularDrag(0.2f);
  car.AddComponent<BoxCollider>().SetSize(blueprint.bodySize);

  Part("Body", root, {}, ProceduralMesh::Box(blueprint.bodySize), blueprint.paint);
  // Rests the cabin on the body's top face: heights of 0.6 and 0.5 give a centre at 0.55 and an
  // underside at 0.3, half the body height.
  Vector3 cabinAt{0, (blueprint.bodySize.y + blueprint.cabinSize.y) / 2, blueprint.cabinOffset};
  GameObject& cabin =
      Part("Cabin", root, cabinAt, ProceduralMesh::Box(blueprint.cabinSize), blueprint.cabinColor);
  cabin.AddComponent<BoxCollider>().SetSize(blueprint.cabinSize);

  // A direct child of the root, because the controller takes the marker's local position as
  // relative to the car.
  GameObject& com = CreateGameObject("CenterOfMass", &root);
  com.transform().SetLocalPosition(blueprint.centerOfMass);

  // At the wheel contacts with the suspension settled, so the shadow sits on the ground.
  GameObject& shadow = CreateGameObject("shadow", &root);
  shadow.transform().SetLocalPosition({0, -blueprint.wheelDrop - blueprint.wheelRadius, 0});
  auto& blob = shadow.AddComponent<BlobShadow>();
  blob.size = {blueprint.bodySize.x + 0.4f, blueprint.bodySize.z + 0.4f};
  blob.opacity = 0.55f;

  auto& controller = car.AddComponent<CarController>();
  // CarController needs its wheels, radius and tuning before Awake, so keep these assignments
  // inside the scope of `build`.
  controller.wheels = Wheels(blueprint);
  controller.wheelRadius = blueprint.wheelRadius;
  controller.wheelWidth = blueprint.wheelWidth;
  controller.baseTuning = blueprint.tuning;
  controller.centerOfMass = com.transform();
  controller.SetWheelModel(WheelModel(blueprint.wheelRadius, blueprint.wheelWidth));
  return car;
}

}  // namespace engine::CarFactory
