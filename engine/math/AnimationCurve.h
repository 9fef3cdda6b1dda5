// An authored curve: keys of (time, value), linear between keys and held flat beyond the first and last.
#pragma once

#include <vector>

namespace engine {

struct Keyframe {
  float time = 0;
  float value = 0;
};

struct AnimationCurve {
  /// Sorted by time.
  std::vector<Keyframe> keys;

  /// 0 for a curve without keys.
  float Evaluate(float time) const;
};

}  // namespace engine
