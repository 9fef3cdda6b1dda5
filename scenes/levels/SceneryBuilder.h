// Builds a level's scenery: trees, rocks and hills around the country courses, blocks of buildings,
// lamps and benches in the city, ground patches and clouds. Drawn only; nothing of it is solid.
#pragma once

#include "scenes/levels/LevelFile.h"
#include "scenes/levels/LevelMaterials.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes {

engine::GameObject& BuildScenery(const LevelScenery& item, LevelMaterials& materials,
                                 engine::Transform& parent);

}  // namespace scenes
