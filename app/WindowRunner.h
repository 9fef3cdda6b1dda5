// Steps an engine in real time for a window: a fixed 1/60 s per frame, paced to the wall clock.
#pragma once

#include "engine/app/Engine.h"

namespace app {

class WindowRunner {
 public:
  explicit WindowRunner(engine::Engine& engine) : engine_(engine) {}

  /// Steps frames until the game quits or `maxFrames` have run (negative: no limit); answers the
  /// frames stepped. A run that falls more than a quarter second behind drops the lost time instead
  /// of racing to catch up.
  int Run(int maxFrames = -1);

 private:
  engine::Engine& engine_;
};

}  // namespace app
