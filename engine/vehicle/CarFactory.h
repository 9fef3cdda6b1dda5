// Builds a drivable car from a CarBlueprint: a Rigidbody with box colliders, body, cabin and four wheel
// meshes, a blob shadow, a centre-of-mass marker and a CarController set up to match.
#pragma once

#include "engine/object/Prefab.h"
#include "engine/vehicle/CarBlueprint.h"

namespace engine {

class GameObject;
class Transform;

namespace CarFactory {

/// The car object, at its parent's origin; move it with CarController::Teleport or its transform.
GameObject& Build(Transform* parent, const CarBlueprint& blueprint);
/// The default wheel: a dark tyre with a light hub, axle along X.
Prefab WheelModel(float radius, float width);

}  // namespace CarFactory
}  // namespace engine
