// Builds one track piece of a level: the road slab (drawn and solid), the paint on it and the pillars
// that carry it down to the ground.
#pragma once

#include "scenes/levels/LevelFile.h"
#include "scenes/levels/LevelMaterials.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace scenes {

/// The piece's object under `parent`, at its pose. A gap builds an empty object.
engine::GameObject& BuildTrackPiece(const TrackPiece& piece, int index, float groundHeight,
                                    LevelMaterials& materials, engine::Transform& parent);

}  // namespace scenes
