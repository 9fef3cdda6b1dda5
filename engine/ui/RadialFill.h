// The part of an image a radial fill covers, as a fan of triangles in fractions of the image's rectangle
// (0..1 on each axis, y up). Angles are swept in those fractions, so a half fill covers half of any
// rectangle, as it does a square.
#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/ui/ImageType.h"

namespace engine::ui {

/// The fan's centre first, then the points of its rim in sweep order; triangle i is (centre, rim i,
/// rim i + 1). Empty for a linear method or an amount of 0. `amount` is clamped to [0, 1]; `origin` as
/// FillMethod documents it (out of range reads as 0).
std::vector<Vector2> RadialFan(FillMethod method, int origin, bool clockwise, float amount);

}  // namespace engine::ui
