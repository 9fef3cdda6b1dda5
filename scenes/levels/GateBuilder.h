// Builds the lines across the road: save points (a translucent cyan arch whose curtain goes once it is
// passed) and the finish line (a chequered arch), each with its trigger and its level component.
#pragma once

#include "scenes/levels/LevelFile.h"
#include "scenes/levels/LevelMaterials.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes {

engine::GameObject& BuildSavePoint(const LevelGate& gate, int index, LevelMaterials& materials,
                                   engine::Transform& parent);
engine::GameObject& BuildFinish(const LevelGate& gate, LevelMaterials& materials, engine::Transform& parent);

}  // namespace scenes
