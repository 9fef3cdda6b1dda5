// Builds the knockable props of a level (crates, barrels, cones): physics props that stay inert until
// the player's car comes near, count as obstacles when hit, and stand again a while later.
#pragma once

#include "scenes/levels/LevelFile.h"
#include "scenes/levels/LevelMaterials.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes {

engine::GameObject& BuildProp(const LevelProp& prop, LevelMaterials& materials, engine::Transform& parent);

}  // namespace scenes
