/*
 * Rebuilds a car's wheels from a wheel element and collects their materials for the rust effect.
 * Old wheels and materials go first, then each position gets its instance, and SetRusty runs last
 * over the complete list.
 */
#include "data/vehicle/WheelDatasListener.h"

#include "engine/log/Debug.h"
#include "engine/object/World.h"
#include "engine/render/MeshRenderer.h"

namespace Base {

void WheelDatasListener::OnDataChanged(const WheelBase& data) {
  engine::Debug::Log("Wheel OnDataChanged: " + data.name);
  for (const auto& wheel : objectList) {
    if (engine::GameObject* made = wheel.get()) engine::Destroy(*made);
  }
  objectList.clear();
  rustyMaterials.clear();
  wheelBase = data;
  const engine::Prefab* model = data.Template();
  if (model == nullptr) return;
  for (const auto& position : wheelPosList) {
    engine::Transform* at = position.get();
    if (at == nullptr) continue;
    engine::GameObject& wheel = engine::Instantiate(*model, at);
    objectList.emplace_back(wheel);
    for (engine::MeshRenderer* renderer : wheel.GetComponentsInChildren<engine::MeshRenderer>(true)) {
      // Each wheel rusts on a material of its own, not on the template's shared one.
      renderer->material();
      // Read after the material() call above, so this is the renderer's own copy.
      rustyMaterials.push_back(renderer->sharedMaterial());
    }
  }
  // The new materials have not received the current wear yet, although rustyValue itself is
  // unchanged.
  SetRusty(rustyValue, true);
}

}  // namespace Base
