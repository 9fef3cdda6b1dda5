/*
 * Swaps the level's settings into the current renderer while enabled; with no current renderer it
 * does nothing.
 */
#include "scenes/levels/LevelLighting.h"

#include "engine/render/Renderer.h"

namespace scenes {

void LevelLighting::OnEnable() {
  if (engine::Renderer* renderer = engine::Renderer::TryCurrent()) {
    // Saved before the overwrite, for OnDisable to put back.
    previous_ = renderer->settings;
    renderer->settings = settings;
  }
}

void LevelLighting::OnDisable() {
  if (engine::Renderer* renderer = engine::Renderer::TryCurrent()) renderer->settings = previous_;
}

}  // namespace scenes
