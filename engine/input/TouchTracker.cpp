/*
 * Records pointer events as they arrive and turns them into one touch phase per frame when
 * EndFrameEvents runs, which must come after that frame's Pointer calls.
 */
#include "engine/input/TouchTracker.h"

namespace engine {

void TouchTracker::Pointer(Vector2 position, bool down) {
  position_ = position;
  // Repeated reports of the same button state only move the position.
  if (down == down_) return;
  down_ = down;
  (down ? pressedThisFrame_ : releasedThisFrame_) = true;
}

void TouchTracker::EndFrameEvents() {
  bool active = touch_ && touch_->phase != TouchPhase::Ended;
  if (active) {
    Touch& t = *touch_;
    t.deltaPosition = position_ - t.position;
    t.position = position_;
    // The !down_ test ends a click whose press and release both fell in its Began frame.
    if (releasedThisFrame_ || !down_) {
      t.phase = TouchPhase::Ended;
      beginPending_ = down_;
    } else {
      t.phase = t.deltaPosition == Vector2::zero() ? TouchPhase::Stationary : TouchPhase::Moved;
    }
  } else if (pressedThisFrame_ || beginPending_) {
    touch_ = Touch{0, position_, Vector2::zero(), TouchPhase::Began};
    beginPending_ = false;
  } else {
    touch_.reset();
  }
  pressedThisFrame_ = releasedThisFrame_ = false;
}

}  // namespace engine
