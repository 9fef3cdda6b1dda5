// Conversions between screen pixels and interface rectangles for screen-space overlay canvases, whose
// world units are screen pixels (origin lower left, y up).
#pragma once

#include <optional>

#include "engine/math/Vector.h"

namespace engine::ui {

class RectTransform;

class RectTransformUtility {
 public:
  /// The screen point of a world position under an overlay canvas (no camera involved).
  static Vector2 WorldToScreenPoint(Vector3 world) { return {world.x, world.y}; }
  /// `screenPoint` in `rect`'s local units (relative to its pivot); none when the element is scaled to
  /// nothing along an axis.
  static std::optional<Vector2> ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                   Vector2 screenPoint);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
};

}  // namespace engine::ui
