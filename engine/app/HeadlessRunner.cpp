#include "engine/app/HeadlessRunner.h"

#include <cmath>

namespace engine {

int HeadlessRunner::RunFrames(int frames) {
  int stepped = 0;
  while (stepped < frames && !engine_.quitRequested()) {
    engine_.Step(kFrameSeconds);
    ++stepped;
  }
  return stepped;
}

int HeadlessRunner::RunSeconds(double seconds) {
  // A hair under a whole frame counts as one: 2 s is exactly 120 frames, not 121.
  return RunFrames(static_cast<int>(std::ceil(seconds / kFrameSeconds - 1e-9)));
}

bool HeadlessRunner::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (done()) return true;
    if (engine_.quitRequested()) return false;
    engine_.Step(kFrameSeconds);
  }
  return done();
}

}  // namespace engine
