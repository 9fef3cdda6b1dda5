// Turns the mouse's left button into the first touch: Began in the frame it goes down, Moved or
// Stationary while held, Ended in the frame it comes up, then gone. A click shorter than a frame still
// shows Began, then Ended in the next frame.
#pragma once

#include <optional>

#include "engine/input/Touch.h"
#include "engine/math/Vector.h"

namespace engine {

class TouchTracker {
 public:
  /// The pointer is at `position` (screen pixels, bottom-left origin), pressed or not.
  void Pointer(Vector2 position, bool down);
  /// Settles this frame's touch from the pointer events since the last call.
  void EndFrameEvents();

  int count() const { return touch_ ? 1 : 0; }
  /// The touch of this frame; only valid while count() is 1.
  const Touch& touch() const { return *touch_; }
  Vector2 position() const { return position_; }

 private:
  Vector2 position_;
  bool down_ = false;
  bool pressedThisFrame_ = false;
  bool releasedThisFrame_ = false;
  /// Pressed again in the frame the previous touch ended: begins next frame.
  bool beginPending_ = false;
  std::optional<Touch> touch_;
};

}  // namespace engine
