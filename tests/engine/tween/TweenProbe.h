// A float property to tween in tests, counting its setter calls and each tween callback.
#pragma once

#include "engine/tween/Tweens.h"

namespace testing_support {

struct TweenProbe {
  float value = 0;
  int sets = 0;
  int starts = 0;
  int updates = 0;
  int completes = 0;
  int kills = 0;

  /// A linear tween of `value` to `end` over `duration` seconds.
  engine::TweenHandle To(float end, float duration) {
    return engine::Tweens::To([this] { return value; },
                              [this](float v) {
                                value = v;
                                ++sets;
                              },
                              end, duration)
        .SetEase(engine::Ease::Linear)
        .OnStart([this] { ++starts; })
        .OnUpdate([this] { ++updates; })
        .OnComplete([this] { ++completes; })
        .OnKill([this] { ++kills; });
  }
};

}  // namespace testing_support
