/*
 * Finds a subject's world box by carrying the corners of each mesh's local box through its
 * transform and growing one box around them.
 */
#include "tools/art/Framing.h"

#include "engine/object/GameObject.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"

namespace art {

std::optional<engine::Bounds> DrawnBounds(const engine::GameObject& subject) {
  std::optional<engine::Bounds> box;
  for (const engine::MeshRenderer* drawn : subject.GetComponentsInChildren<engine::MeshRenderer>()) {
    if (!drawn->mesh) continue;
    const engine::Bounds local = drawn->mesh->bounds();
    for (int corner = 0; corner < 8; ++corner) {
      // Bits of `corner` pick the sign per axis: 5 (binary 101) gives +x, -y, +z.
      const engine::Vector3 p =
          local.center + engine::Vector3{(corner & 1) ? local.extents.x : -local.extents.x,
                                         (corner & 2) ? local.extents.y : -local.extents.y,
                                         (corner & 4) ? local.extents.z : -local.extents.z};
      const engine::Vector3 world = drawn->transform().TransformPoint(p);
      if (box) {
        box->Encapsulate(world);
      } else {
        // The first corner starts a box of zero size, so nothing but the meshes shapes it.
        box = engine::Bounds(world, engine::Vector3::zero());
      }
    }
  }
  return box;
}

}  // namespace art
