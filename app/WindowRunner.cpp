#include "app/WindowRunner.h"

#include <chrono>
#include <thread>

#include "engine/app/HeadlessRunner.h"

namespace app {

int WindowRunner::Run(int maxFrames) {
  using Clock = std::chrono::steady_clock;
  const auto frame = std::chrono::duration_cast<Clock::duration>(
      std::chrono::duration<double>(engine::HeadlessRunner::kFrameSeconds));
  auto next = Clock::now();
  int frames = 0;
  while (!engine_.quitRequested() && (maxFrames < 0 || frames < maxFrames)) {
    engine_.Step(engine::HeadlessRunner::kFrameSeconds);
    ++frames;
    next += frame;
    const auto now = Clock::now();
    if (now < next)
      std::this_thread::sleep_until(next);
    else if (now - next > std::chrono::milliseconds(250))
      next = now;
  }
  return frames;
}

}  // namespace app
