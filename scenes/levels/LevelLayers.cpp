/*
 * Sets the layer number on level objects and switches off the layer pairs that need no collision
 * tests.
 */
#include "scenes/levels/LevelLayers.h"

#include "engine/object/GameObject.h"
#include "engine/physics/Physics.h"

namespace scenes {

void OnTriggerLayer(engine::GameObject& object) {
  object.layer = kLevelTriggerLayer;
}

void OnGroundLayer(engine::GameObject& object) {
  object.layer = kLevelGroundLayer;
}

void SeparateLevelLayers() {
  engine::Physics::IgnoreLayerCollision(kLevelTriggerLayer, kLevelTriggerLayer);
  // Ground against ground is left as it was.
  engine::Physics::IgnoreLayerCollision(kLevelTriggerLayer, kLevelGroundLayer);
}

}  // namespace scenes
