#include "scenes/levels/StaticBatch.h"

#include <cmath>

#include "engine/math/Matrix4x4.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/render/MeshRenderer.h"

namespace scenes {

using engine::Vector3;

template <class Vertices, class Indices>
void StaticBatch::AddTriangles(const Vertices& vertices, const Indices& indices, const Placement& place,
                               const std::shared_ptr<engine::Material>& material) {
  if (indices.empty()) return;
  // One matrix for the part: a level loads tens of thousands of corners, and a quaternion turn per corner
  // was a tenth of the load.
  const engine::Matrix4x4 transform = engine::Matrix4x4::TRS(place.position, place.rotation, place.scale);
  // A part goes in the square of its first corner: parts are small against the squares.
  const Vector3 at = transform.MultiplyPoint3x4(vertices[indices[0]].position);
  const Key key{material.get(), static_cast<int>(std::floor(at.x / kCell)),
                static_cast<int>(std::floor(at.z / kCell))};
  Part& part = parts_[key];
  part.material = material;
  MeshData& mesh = part.mesh;
  for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
    const engine::Vertex& a = vertices[indices[i]];
    const engine::Vertex& b = vertices[indices[i + 1]];
    const engine::Vertex& c = vertices[indices[i + 2]];
    const Vector3 pa = transform.MultiplyPoint3x4(a.position), pb = transform.MultiplyPoint3x4(b.position),
                  pc = transform.MultiplyPoint3x4(c.position);
    // Flat shading: the face's own normal, which a scale along one axis would have bent.
    const Vector3 normal = Vector3::Cross(pb - pa, pc - pa).normalized();
    if (normal.sqrMagnitude() == 0) continue;
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({pa, normal, a.uv});
    mesh.vertices.push_back({pb, normal, b.uv});
    mesh.vertices.push_back({pc, normal, c.uv});
    for (std::uint32_t k = 0; k < 3; ++k) mesh.indices.push_back(first + k);
  }
}

void StaticBatch::Add(const engine::Mesh& mesh, const Placement& place,
                      const std::shared_ptr<engine::Material>& material) {
  AddTriangles(mesh.vertices(), mesh.indices(), place, material);
}

void StaticBatch::Add(const MeshData& mesh, const Placement& place,
                      const std::shared_ptr<engine::Material>& material) {
  AddTriangles(mesh.vertices, mesh.indices, place, material);
}

void StaticBatch::Build(engine::Transform& parent) const {
  for (const auto& [key, part] : parts_) {
    engine::GameObject& object = engine::CreateGameObject("Batch", &parent);
    object.AddComponent<engine::MeshRenderer>(part.mesh.ToMesh(), part.material);
  }
}

}  // namespace scenes
