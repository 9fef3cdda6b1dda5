// Gathers the parts of a level that never move or react (scenery, the drawn road, its paint and pillars)
// into a few meshes, one per material and 250 m square of the level, so that a level of thousands of
// drawn parts costs the frame loop a few dozen renderers and the renderer a few dozen draws.
#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "scenes/levels/RoadMesh.h"

namespace engine {
class Transform;
}

namespace scenes {

/// Where a part goes: scaled (along its own axes), then turned, then moved.
struct Placement {
  engine::Vector3 position;
  engine::Quaternion rotation;
  engine::Vector3 scale = engine::Vector3::one();

  engine::Vector3 Apply(engine::Vector3 point) const {
    return position + rotation * engine::Vector3::Scale(scale, point);
  }
  /// `inner` placed first, then this (this one's scale must be the same along every axis).
  Placement Then(const Placement& inner) const {
    return {Apply(inner.position), rotation * inner.rotation, engine::Vector3::Scale(scale, inner.scale)};
  }
};

class StaticBatch {
 public:
  /// Adds `mesh`'s triangles where `place` puts them, to be drawn with `material`.
  void Add(const engine::Mesh& mesh, const Placement& place,
           const std::shared_ptr<engine::Material>& material);
  void Add(const MeshData& mesh, const Placement& place, const std::shared_ptr<engine::Material>& material);
  /// One object with one renderer per material and square, under `parent`.
  void Build(engine::Transform& parent) const;

 private:
  static constexpr float kCell = 250;
  using Key = std::tuple<const engine::Material*, int, int>;
  struct Part {
    std::shared_ptr<engine::Material> material;
    MeshData mesh;
  };
  template <class Vertices, class Indices>
  void AddTriangles(const Vertices& vertices, const Indices& indices, const Placement& place,
                    const std::shared_ptr<engine::Material>& material);

  std::map<Key, Part> parts_;
};

}  // namespace scenes
