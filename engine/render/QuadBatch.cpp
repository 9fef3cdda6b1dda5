/*
 * Queues quads and triangles in one list, in call order, which is the order they are drawn in.
 */
#include "engine/render/QuadBatch.h"

#include <utility>

namespace engine {

void QuadBatch::DrawQuad(Rect rect, Color color, std::shared_ptr<const Texture> texture, Rect uv) {
  // Entries without area or opacity would show nothing, so they are dropped here.
  if (rect.width <= 0 || rect.height <= 0 || color.a <= 0) return;
  quads_.push_back({rect, color, std::move(texture), uv, std::nullopt});
}

void QuadBatch::DrawTriangle(Rect rect, const std::array<Vector2, 3>& corners, Color color,
                             std::shared_ptr<const Texture> texture, Rect uv) {
  if (rect.width <= 0 || rect.height <= 0 || color.a <= 0) return;
  quads_.push_back({rect, color, std::move(texture), uv, corners});
}

}  // namespace engine
