/*
 * Checks and measures the geometry once, in the constructor, since nothing can change it
 * afterwards.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <utility>

#include "engine/log/Debug.h"

namespace engine {

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<std::uint32_t> indices)
    : vertices_(std::move(vertices)), indices_(std::move(indices)) {
  // Drops a trailing partial triangle: 8 indices become 8 / 3 * 3 = 6.
  indices_.resize(indices_.size() / 3 * 3);
  if (std::ranges::any_of(indices_, [&](std::uint32_t i) { return i >= vertices_.size(); })) {
    Debug::LogError("A mesh's indices run past its vertices: it is left without triangles");
    indices_.clear();
  }
  if (vertices_.empty()) return;
  // Starting at a real vertex keeps the origin out of the box unless the mesh reaches it.
  bounds_ = Bounds(vertices_.front().position, {});
  for (const Vertex& v : vertices_) bounds_.Encapsulate(v.position);
}

}  // namespace engine
