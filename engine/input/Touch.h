// One touch of the screen as game code reads it; the mouse's left button is the first touch.
#pragma once

#include "engine/math/Vector.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = 0;
  /// Screen pixels, origin at the bottom left.
  Vector2 position;
  /// Movement since the previous frame (zero in the frame it began).
  Vector2 deltaPosition;
  TouchPhase phase = TouchPhase::Began;
};

}  // namespace engine
