// Triangle geometry on the CPU: vertices with normals and texture coordinates, and indices. Immutable,
// shared between renderers through shared_ptr; the renderer uploads it on first use.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Vector.h"

namespace engine {

struct Vertex {
  Vector3 position;
  Vector3 normal;
  Vector2 uv;
};

/// Triangles are wound so that cross(b - a, c - a) points out of the front face.
class Mesh {
 public:
  /// Three indices a triangle; indices past the vertices leave the mesh empty (logged).
  Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices);

  const std::vector<Vertex>& vertices() const { return vertices_; }
  const std::vector<std::uint32_t>& indices() const { return indices_; }
  int triangleCount() const { return static_cast<int>(indices_.size() / 3); }
  /// Smallest box holding every vertex.
  const Bounds& bounds() const { return bounds_; }

 private:
  std::vector<Vertex> vertices_;
  std::vector<std::uint32_t> indices_;
  Bounds bounds_;
};

}  // namespace engine
