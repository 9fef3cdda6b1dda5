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

class Spinner;

/// The pick-up under `parent`; `spinner` turns its item.
engine::GameObject& BuildPickup(const LevelPickup& pickup, LevelMaterials& materials,
                                engine::Transform& parent, Spinner& spinner);

}  // namespace scenes
