// How an Image covers its rectangle, and how a filled image is cut.
#pragma once

namespace engine::ui {

enum class ImageType { Simple, Sliced, Filled };

/// Origins: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top; Radial90 0..3 lower-left, upper-left,
/// upper-right, lower-right corner; Radial180 0..3 bottom, left, top, right edge; Radial360 0..3 bottom,
/// right, top, left.
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

}  // namespace engine::ui
