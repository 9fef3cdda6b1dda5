// Builds the pick-ups of a level: spinning gold coins and blue nitro canisters, each a trigger with its
// collect component and a burst that plays when it is taken.
#pragma once

#include "scenes/levels/LevelFile.h"
#include "scenes/levels/LevelMaterials.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes {

engine::GameObject& BuildPickup(const LevelPickup& pickup, LevelMaterials& materials, engine::Transform& parent);

}  // namespace scenes
