// Draws a Mesh with a Material at its object's transform, while active and enabled. The material is
// shared until material() is first called, which gives the renderer its own copy to change.
#pragma once

#include <memory>

#include "engine/object/Behaviour.h"
#include "engine/object/LiveList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer final : public Behaviour {
 public:
  MeshRenderer() = default;
  MeshRenderer(std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material);

  std::shared_ptr<const Mesh> mesh;
  /// Degrees per second of game time the drawing turns about its parent's up axis, as if the parent
  /// spun: applied only when drawn, so a cosmetic spin costs the frame loop and the physics nothing.
  float spin = 0;

  /// The material as shared with other renderers (a default white one when none was given).
  const std::shared_ptr<Material>& sharedMaterial() const { return material_; }
  void SetSharedMaterial(std::shared_ptr<Material> material);
  /// This renderer's own material: a copy of the shared one, made on the first call.
  Material& material();

  void OnEnable() override { Live().Add(this); }
  void OnDisable() override { Live().Remove(this); }
  /// Every active and enabled MeshRenderer.
  static LiveList<MeshRenderer>& Live();

 private:
  std::shared_ptr<Material> material_ = std::make_shared<Material>();
  bool ownsMaterial_ = false;
};

}  // namespace engine
