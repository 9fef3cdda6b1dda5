/*
 * Stores a picture as one row-major block of pixels, with bounds-checked access to single pixels.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <type_traits>

namespace engine {

// Pixels are handed to OpenGL and stb as packed RGBA bytes.
static_assert(sizeof(Color32) == 4 && std::is_standard_layout_v<Color32>);

Image::Image(int width, int height, Color32 fill)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * height_, fill) {
  // If either side is zero or negative there are no pixels, so both become 0: a 5 × 0 request
  // reports 0 × 0, in step with empty().
  if (pixels_.empty()) width_ = height_ = 0;
}

Color32 Image::GetPixel(int x, int y) const {
  return Inside(x, y) ? pixels_[static_cast<std::size_t>(y) * width_ + x] : Color32(0, 0, 0, 0);
}

void Image::SetPixel(int x, int y, Color32 color) {
  if (Inside(x, y)) pixels_[static_cast<std::size_t>(y) * width_ + x] = color;
}

void Image::FlipRows() {
  // Swaps rows from the outside in; of 5 rows, 0 and 4 then 1 and 3 trade places and row 2 stays.
  for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(pixels_.begin() + static_cast<std::ptrdiff_t>(top) * width_,
                     pixels_.begin() + static_cast<std::ptrdiff_t>(top + 1) * width_,
                     pixels_.begin() + static_cast<std::ptrdiff_t>(bottom) * width_);
  }
}

}  // namespace engine
