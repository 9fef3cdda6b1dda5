// The materials of one level build, shared by colour and texture so that a level of hundreds of
// objects uploads a handful.
#pragma once

#include <map>
#include <memory>
#include <tuple>

#include "engine/math/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace scenes {

class LevelMaterials {
 public:
  /// The material of `color` drawn with `texture` (none: plain).
  std::shared_ptr<engine::Material> Get(engine::Color color,
                                        std::shared_ptr<const engine::Texture> texture = nullptr);
  /// Glowing a little with its own light, so it reads in shade (arches, pick-ups).
  std::shared_ptr<engine::Material> Glowing(engine::Color color, float glow);

 private:
  using Key = std::tuple<float, float, float, float, const engine::Texture*, float>;
  /// A key's texture stays alive in its material.
  std::map<Key, std::shared_ptr<engine::Material>> made_;
};

}  // namespace scenes
