// A picture in memory: RGBA8 pixels, row 0 at the top (as PNG files and screenshots store them).
#pragma once

#include <span>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

class Image {
 public:
  Image() = default;
  Image(int width, int height, Color32 fill = Color32(0, 0, 0, 0));

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return pixels_.empty(); }

  /// Pixel at column `x` of row `y` (0: top); transparent black outside the picture.
  Color32 GetPixel(int x, int y) const;
  /// Ignored outside the picture.
  void SetPixel(int x, int y, Color32 color);

  std::span<Color32> pixels() { return pixels_; }
  std::span<const Color32> pixels() const { return pixels_; }
  /// Reverses the row order (OpenGL reads pictures bottom-up).
  void FlipRows();

 private:
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  int width_ = 0;
  int height_ = 0;
  std::vector<Color32> pixels_;
};

}  // namespace engine
