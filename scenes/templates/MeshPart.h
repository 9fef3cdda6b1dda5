// The one way the templates hang a coloured mesh on an object: a named child at a local position.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes {

/// A child of `parent` named `name` at `position` drawing `mesh` in `color`; a glowing part lights
/// itself in its own colour (lamps).
engine::GameObject& MeshPart(std::string name, engine::Transform& parent, engine::Vector3 position,
                             std::shared_ptr<const engine::Mesh> mesh, engine::Color color,
                             bool glow = false);

}  // namespace scenes
