/*
 * Hit-tests an element by carrying the screen point into its local space, so that rotation and
 * scale are accounted for before the comparison with rect().
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/ui/RectTransform.h"

namespace engine::ui {

std::optional<Vector2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                                Vector2 screenPoint) {
  const_cast<RectTransform&>(rect).SyncLocalPosition();
  Vector3 scale = rect.lossyScale();
  // A zero scale cannot be inverted, so there is no local point and the containment test answers
  // false.
  if (scale.x == 0 || scale.y == 0) return std::nullopt;
  Vector3 local = rect.InverseTransformPoint({screenPoint.x, screenPoint.y, 0});
  return Vector2{local.x, local.y};
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
  std::optional<Vector2> local = ScreenPointToLocalPointInRectangle(rect, screenPoint);
  return local && rect.rect().Contains(*local);
}

}  // namespace engine::ui
