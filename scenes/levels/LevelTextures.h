// The generated textures of level scenes: light grey-scale patterns that a material's colour tints, so
// no surface reads as one flat colour. Made once per process, tileable (wrap: repeat).
#pragma once

#include <memory>

#include "engine/render/Texture.h"
#include "scenes/levels/LevelFile.h"

namespace scenes::LevelTextures {

/// Fine grain for asphalt and painted ramps.
std::shared_ptr<const engine::Texture> Grain();
/// The ground: grass tufts and darker blotches, sand ripples, or paving slabs.
std::shared_ptr<const engine::Texture> Ground(GroundPattern pattern);
/// Two-by-two black and white squares (the finish arch repeats it).
std::shared_ptr<const engine::Texture> Chequer();
/// Rows of lit and dark windows on a wall (tinted by the building's colour).
std::shared_ptr<const engine::Texture> Windows();

}  // namespace scenes::LevelTextures
