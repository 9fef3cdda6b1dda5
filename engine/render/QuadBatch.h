// Flat quads in screen pixels (origin at the bottom-left, y up), and triangles cut from them, drawn over
// the 3D frame in the order given: the interface draws through it.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace engine {

/// The renderer empties it at the start of every frame, so a quad is drawn in the frame it was given
/// in (and in captures taken before the next frame).
class QuadBatch {
 public:
  struct Quad {
    Rect rect;
    Color color;
    std::shared_ptr<const Texture> texture;  // nullptr: plain colour
    Rect uv;                                 // texture coordinates, (0, 0) at the texture's bottom-left
    /// Only this triangle of the quad is drawn, its corners in fractions of `rect` (and of `uv`).
    std::optional<std::array<Vector2, 3>> triangle;
  };

  /// Queues a quad: the texture (if any) sampled over `uv`, multiplied by `color`.
  void DrawQuad(Rect rect, Color color, std::shared_ptr<const Texture> texture = nullptr,
                Rect uv = {0, 0, 1, 1});
  /// Queues the triangle of `rect` whose corners are given in fractions of it, textured as that part of
  /// the quad would be.
  void DrawTriangle(Rect rect, const std::array<Vector2, 3>& corners, Color color,
                    std::shared_ptr<const Texture> texture = nullptr, Rect uv = {0, 0, 1, 1});
  const std::vector<Quad>& quads() const { return quads_; }
  void Clear() { quads_.clear(); }

 private:
  std::vector<Quad> quads_;
};

}  // namespace engine
