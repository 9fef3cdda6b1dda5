/*
 * Tracks whether the material is shared or the renderer's own, so that a copy is made only when
 * needed.
 */
#include "engine/render/MeshRenderer.h"

#include <utility>

namespace engine {

MeshRenderer::MeshRenderer(std::shared_ptr<const Mesh> m, std::shared_ptr<Material> material)
    : mesh(std::move(m)) {
  SetSharedMaterial(std::move(material));
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  // Null becomes a default material because material() dereferences material_ unchecked.
  material_ = material ? std::move(material) : std::make_shared<Material>();
  ownsMaterial_ = false;
}

Material& MeshRenderer::material() {
  // SetSharedMaterial clears the flag, so the next call copies afresh; references from before it
  // may dangle.
  if (!ownsMaterial_) {
    material_ = std::make_shared<Material>(*material_);
    ownsMaterial_ = true;
  }
  return *material_;
}

LiveList<MeshRenderer>& MeshRenderer::Live() {
  static LiveList<MeshRenderer> live;
  return live;
}

}  // namespace engine
