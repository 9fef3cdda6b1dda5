// Meshes made from a road's cross-sections: the solid slab of the road (drawn, and its triangles given
// to the collider) and the flat markings painted on it (edge stripes, dashed centre line, kerbs).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/render/Mesh.h"
#include "scenes/levels/TrackSections.h"

namespace scenes {

/// Triangles with their vertices, gathered before they become a Mesh and collider data.
struct MeshData {
  std::vector<engine::Vertex> vertices;
  std::vector<std::uint32_t> indices;

  bool empty() const { return indices.empty(); }
  /// A flat quad a, b, c, d (counter-clockwise seen from its front), with its own normal and uv.
  void Quad(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d, float uScale = 1,
            float vFrom = 0, float vTo = 1);
  /// A flat triangle, counter-clockwise seen from its front.
  void Triangle(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c);
  /// An upright box between the corners `low` and `high`, each face textured 0..`tiles`.
  void Box(engine::Vector3 low, engine::Vector3 high, engine::Vector3 tiles = engine::Vector3::one());
  /// A cone standing on `base`, `segments` sided.
  void Cone(engine::Vector3 base, float radius, float height, int segments);
  /// Another mesh's triangles, moved by `offset`.
  void Append(const MeshData& other, engine::Vector3 offset = {});
  std::shared_ptr<const engine::Mesh> ToMesh() const;
  std::vector<engine::Vector3> Positions() const;
  std::vector<int> Triangles() const;
};

/// The road as a closed slab `thickness` deep under its surface, `width` wide. The top's texture
/// coordinates repeat every `textureMetres`.
MeshData RoadSlab(const std::vector<RoadSection>& sections, float width, float thickness,
                  float textureMetres);

/// A band painted along the road between `from` and `to` metres right of its middle, just above the
/// surface. With `dash` > 0 it is broken into dashes that long with gaps as long between them.
MeshData RoadBand(const std::vector<RoadSection>& sections, float from, float to, float dash = 0);

}  // namespace scenes
