/*
 * Copies local positions pairwise from the shape's points to the given transforms, up to the
 * shorter list's length, and returns the object so calls can be chained.
 */
#include "core/ShapeTransform.h"

#include <algorithm>

namespace Base {

ShapeTransform& ShapeTransform::SetChildPos(std::span<const engine::Ref<engine::Transform>> transforms) {
  const std::size_t count = std::min(posList.size(), transforms.size());
  for (std::size_t i = 0; i < count; ++i) {
    engine::Transform* point = posList[i].get();
    engine::Transform* target = transforms[i].get();
    if (point != nullptr && target != nullptr) target->SetLocalPosition(point->localPosition());
  }
  return *this;
}

}  // namespace Base
