/*
 * Paints blocks into the picture and logs the rows each one touched, so that a consumer holding an
 * older revision can ask what to refresh.
 */
#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

void Texture::Paint(int x, int y, const Image& block) {
  const int x0 = std::max(x, 0), y0 = std::max(y, 0);
  const int x1 = std::min(x + block.width(), image_.width()),
            y1 = std::min(y + block.height(), image_.height());
  if (x1 <= x0 || y1 <= y0) return;
  const auto to = image_.pixels();
  const auto from = block.pixels();
  for (int row = y0; row < y1; ++row) {
    // Skips the clipped part of the block: painted at x = -3, each row is read from its fourth
    // pixel.
    const auto source = from.begin() + static_cast<std::ptrdiff_t>(row - y) * block.width() + (x0 - x);
    std::copy(source, source + (x1 - x0),
              to.begin() + static_cast<std::ptrdiff_t>(row) * image_.width() + x0);
  }
  changes_.push_back({++revision_, {y0, y1 - y0}});
  if (changes_.size() > kRememberedPaints) changes_.pop_front();
}

Texture::Rows Texture::RowsChangedSince(std::uint64_t revision) const {
  if (revision >= revision_) return {};
  // The log must reach back to revision + 1. After 300 paints it holds 45 to 300, so a caller at
  // 44 gets exact rows and one at 43 the whole picture.
  if (changes_.empty() || changes_.front().revision > revision + 1) return {0, image_.height()};
  int first = image_.height(), end = 0;
  for (auto change = changes_.rbegin(); change != changes_.rend() && change->revision > revision; ++change) {
    first = std::min(first, change->rows.first);
    end = std::max(end, change->rows.first + change->rows.count);
  }
  return {first, end - first};
}

}  // namespace engine
