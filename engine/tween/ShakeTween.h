// Shakes a transform's local position or rotation about its value at the start, fading out and ending
// exactly on that value.
//
// The swings are drawn from engine::Random when the shake is created, so a seeded run shakes the same
// way every time.
#pragma once

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/tween/Tween.h"

namespace engine {

class ShakeTween final : public Tween {
 public:
  enum class Property { Position, Rotation };

  /// `strength` is the largest offset per axis (degrees for rotation); `vibrato` swings a second;
  /// `randomness` (0 to 180 degrees) how far each swing may turn away from straight back.
  ShakeTween(Transform& transform, Property property, float duration, Vector3 strength, int vibrato,
             float randomness);

 private:
  void Begin() override;
  void Seek(std::int64_t ticks, int loop) override;

  Ref<Transform> transform_;
  Property property_;
  std::vector<Vector3> offsets_;  // the turning points, zero at both ends
  Vector3 startPosition_;
  Quaternion startRotation_;
};

}  // namespace engine
