// Builds a level's scenery: trees, rocks and hills around the country courses, blocks of buildings,
// lamps and benches in the city, ground patches and clouds. Drawn only; nothing of it is solid.
#pragma once

#include "scenes/levels/LevelFile.h"
#include "scenes/levels/LevelMaterials.h"
#include "scenes/levels/StaticBatch.h"

namespace scenes {

/// Draws `item` into the level's batch.
void BuildScenery(const LevelScenery& item, LevelMaterials& materials, StaticBatch& batch);

}  // namespace scenes
