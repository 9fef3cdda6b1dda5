#include "app/WindowRunner.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/app/FixedStepClock.h"
#include "engine/app/HeadlessRunner.h"

namespace app {

int WindowRunner::Run(int maxFrames) {
  using Clock = std::chrono::steady_clock;
  constexpr double kFrame = engine::HeadlessRunner::kFrameSeconds;
  engine::FixedStepClock clock(engine::HeadlessRunner::kFramesPerSecond, kMaxFramesPerDraw);
  clock.Start(Clock::now());
  int frames = 0;
  while (!engine_.quitRequested() && (maxFrames < 0 || frames < maxFrames)) {
    int due = clock.Advance(Clock::now());
    if (due == 0) {
      std::this_thread::sleep_until(clock.nextDue());
      continue;
    }
    if (maxFrames >= 0) due = std::min(due, maxFrames - frames);
    // Only the last frame of a batch is drawn: the ones before it would be overdrawn unseen.
    for (int i = 0; i < due && !engine_.quitRequested(); ++i, ++frames) {
      if (i + 1 < due)
        engine_.StepWithoutDrawing(kFrame);
      else
        engine_.Step(kFrame);
    }
  }
  return frames;
}

}  // namespace app
