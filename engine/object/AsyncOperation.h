// Progress of an asynchronous scene load or unload. A load's progress stops at 0.9 until
// `allowSceneActivation` is true; it is then activated at the end of a frame and reports done.
#pragma once

#include "engine/event/Event.h"

namespace engine {

class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  /// Fired once, when the operation is done.
  Event<AsyncOperation&> completed;

 private:
  friend class SceneManager;
  float progress_ = 0;
  bool done_ = false;
};

}  // namespace engine
