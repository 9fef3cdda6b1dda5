// Small physics scenes for tests: static boxes, trigger volumes and dynamic balls, each built like a
// scene builder would (fields set before OnEnable).
#pragma once

#include <string>

#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"

namespace testing_support {

engine::GameObject& StaticBox(std::string name, engine::Vector3 position, engine::Vector3 size);
engine::GameObject& TriggerBox(std::string name, engine::Vector3 position, engine::Vector3 size);
/// A dynamic sphere with a SphereCollider and a Rigidbody.
engine::GameObject& Ball(std::string name, engine::Vector3 position, float radius = 0.5f, float mass = 1.0f);

}  // namespace testing_support
