// The level's sky, sun and fog, put on the renderer while the level is loaded and taken off when it
// goes, so the next scene starts from the renderer's defaults.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/render/RenderSettings.h"

namespace scenes {

class LevelLighting final : public engine::Behaviour {
 public:
  engine::RenderSettings settings;

  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::RenderSettings previous_;
};

}  // namespace scenes
