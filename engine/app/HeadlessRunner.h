// Steps an engine without a window: a fixed 1/60 s per frame, so runs are deterministic.
#pragma once

#include <functional>

#include "engine/app/Engine.h"

namespace engine {

class HeadlessRunner {
 public:
  static constexpr int kFramesPerSecond = 60;
  static constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

  explicit HeadlessRunner(Engine& engine) : engine_(engine) {}

  /// Steps `frames` frames, or fewer when the game quits; answers the frames stepped.
  int RunFrames(int frames);
  /// Steps the frames that make up `seconds` (rounded up to whole frames).
  int RunSeconds(double seconds);
  /// Steps until `done` answers true (checked before each frame) or `maxFrames` have run;
  /// answers whether `done` became true.
  bool RunUntil(const std::function<bool()>& done, int maxFrames);

 private:
  Engine& engine_;
};

}  // namespace engine
