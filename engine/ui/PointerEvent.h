// What a pointer handler is told about a press, a move or a release, in screen pixels (origin lower
// left, y up).
#pragma once

#include "engine/math/Vector.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

struct PointerEvent {
  Vector2 position;
  Vector2 pressPosition;
  Vector2 delta;  // since the previous event of this pointer
  /// The object whose graphic was hit, or nullptr off every graphic.
  GameObject* hit = nullptr;
};

}  // namespace engine::ui
