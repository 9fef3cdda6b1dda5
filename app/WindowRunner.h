// Steps an engine in real time for a window: fixed 1/60 s frames, as many as the wall clock says are
// due, and draws once per batch, so the game keeps real time on a slow machine.
#pragma once

#include "engine/app/Engine.h"

namespace app {

class WindowRunner {
 public:
  /// Frames stepped at most before a draw: below 60 / kMaxFramesPerDraw drawn frames a second the
  /// game slows down rather than stepping ever more between draws.
  static constexpr int kMaxFramesPerDraw = 5;

  explicit WindowRunner(engine::Engine& engine) : engine_(engine) {}

  /// Steps frames until the game quits or `maxFrames` have run (negative: no limit); answers the
  /// frames stepped.
  int Run(int maxFrames = -1);

 private:
  engine::Engine& engine_;
};

}  // namespace app
