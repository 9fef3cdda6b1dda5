/*
 * Makes a prefab whose build function assembles a wheel from cylinders and boxes. The look is
 * captured by value, so the prefab does not depend on the caller's copy. The car's size is looked
 * up at each build, so one template fits different cars.
 */
#include "scenes/templates/WheelTemplate.h"

#include <utility>

#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/ProceduralMesh.h"
#include "engine/vehicle/CarBlueprint.h"
#include "engine/vehicle/CarController.h"
#include "scenes/templates/MeshPart.h"

namespace scenes::WheelTemplate {

engine::Prefab Make(std::string name, const WheelLook& look) {
  return {
      std::move(name), [look](engine::Transform* parent) -> engine::GameObject& {
        const engine::CarController* car =
            parent ? parent->gameObject().GetComponentInParent<engine::CarController>() : nullptr;
        // Supplies the default radius and width when there is no parent or no car above it.
        const engine::CarBlueprint standard;
        const float radius = car ? car->wheelRadius : standard.wheelRadius;
        const float width = (car ? car->wheelWidth : standard.wheelWidth) * look.widthScale;
        engine::GameObject& wheel = engine::CreateGameObject("Wheel", parent);
        // Meshes stand on Y; the wheel turns about X.
        engine::GameObject& tyre = MeshPart("Tyre", wheel.transform(), {},
                                            engine::ProceduralMesh::Cylinder(radius, width, 16), look.tyre);
        // A quarter turn about Z lays the cylinder's Y axis along X, the axle.
        tyre.transform().SetLocalEulerAngles({0, 0, 90});
        // Rim, hub and spokes hang under the tilted tyre, so they inherit its turn and are laid
        // out with Y as the axle.
        engine::Transform& axle = tyre.transform();
        const float rimRadius = radius * look.rimSize;
        // Each layer is a little wider than the one below, so its faces stand clear: for a width
        // of 0.2 the rim is 0.208, the spokes 0.216 and the hub 0.22.
        MeshPart("Rim", axle, {}, engine::ProceduralMesh::Cylinder(rimRadius, width * 1.04f, 16), look.rim);
        MeshPart("Hub", axle, {}, engine::ProceduralMesh::Cylinder(rimRadius * 0.3f, width * 1.1f, 8),
                 look.tyre);
        // Bars across the rim's face show the wheel turning.
        for (int k = 0; k < look.spokes; ++k) {
          engine::GameObject& spoke = MeshPart(
              "Spoke", axle, {},
              engine::ProceduralMesh::Box({rimRadius * 1.9f, width * 1.08f, rimRadius * 0.22f}), look.tyre);
          // A bar crosses the whole rim and looks the same after half a turn, so the bars share
          // 180 degrees: 2 spokes stand at 0 and 90, 3 at 0, 60 and 120. With 0 spokes the loop
          // never runs, so nothing is divided by zero.
          spoke.transform().SetLocalEulerAngles({0, 180.0f * static_cast<float>(k) / look.spokes, 0});
        }
        return wheel;
      }};
}

}  // namespace scenes::WheelTemplate
