// Places a set of transforms on the local positions of a shape's points (`posList`).
#pragma once

#include <span>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace Base {

class ShapeTransform : public engine::Behaviour {
 public:
  int steps = 0;
  std::vector<engine::Ref<engine::Transform>> posList;

  int totalPos() const { return static_cast<int>(posList.size()); }

  /// Gives transforms[i] the local position of posList[i], for every index where both exist (extra
  /// entries on either side and gone transforms are skipped).
  ShapeTransform& SetChildPos(std::span<const engine::Ref<engine::Transform>> transforms);
};

}  // namespace Base
