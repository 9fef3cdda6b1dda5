// Builds one track piece of a level: the road slab (drawn, and solid as boxes), the paint on it and the
// pillars that carry it down to the ground.
#pragma once

#include "scenes/levels/LevelFile.h"
#include "scenes/levels/LevelMaterials.h"
#include "scenes/levels/StaticBatch.h"

namespace engine {
class Transform;
}  // namespace engine

namespace scenes {

/// Draws `piece` (road, paint, pillars down to `groundHeight`) into the level's batch and puts its
/// collider boxes under `colliders` (an object at the origin near the top of the hierarchy: the physics
/// layer places every collider anew each step, walking up from it). A gap builds nothing.
void BuildTrackPiece(const TrackPiece& piece, float groundHeight, LevelMaterials& materials,
                     StaticBatch& batch, engine::Transform& colliders);

}  // namespace scenes
