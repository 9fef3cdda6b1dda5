/*
 * Records the new glass element, then shares its material with the live renderers; an unknown or
 * null material leaves them as they were.
 */
#include "data/vehicle/GlassDatasListener.h"

#include "engine/log/Debug.h"

namespace Base {

void GlassDatasListener::OnDataChanged(const GlassBase& data) {
  engine::Debug::Log("Glass OnDataChanged: " + data.name);
  glassBase = data;
  auto found = materials.find(data.material);
  if (found == materials.end() || !found->second) return;
  for (const auto& renderer : renderList) {
    if (engine::MeshRenderer* r = renderer.get()) r->SetSharedMaterial(found->second);
  }
}

}  // namespace Base
