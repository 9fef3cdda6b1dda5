// The shape of a track piece as cross-sections of its road, in the piece's own frame (origin at the
// middle of its near edge on the surface, +Z ahead): what its meshes, collider and markings are made
// from. Also where a piece ends, so a course can be chained piece after piece.
#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "scenes/levels/LevelFile.h"

namespace scenes {

/// One line across the road: its middle, the direction to its right edge (tilted on a bank) and the
/// surface's up.
struct RoadSection {
  engine::Vector3 centre;
  engine::Vector3 right;
  engine::Vector3 up;
  /// Metres along the road from the piece's start.
  float distance = 0;
};

/// The sections of `piece`, start to end; two at least. A gap has none. Stairs repeat a distance where
/// a riser drops (or climbs) straight down.
std::vector<RoadSection> SectionsOf(const TrackPiece& piece);

/// Where `piece` ends and which way it heads there, in the level's frame: the next piece's pose.
LevelPose EndOf(const TrackPiece& piece);

}  // namespace scenes
