// Where a subject is, for aiming a camera at it: the world box around every mesh drawn under it.
#pragma once

#include <optional>

#include "engine/math/Bounds.h"

namespace engine {
class GameObject;
}

namespace art {

/// The box around the active meshes of `subject` and its children; none when nothing is drawn.
std::optional<engine::Bounds> DrawnBounds(const engine::GameObject& subject);

}  // namespace art
