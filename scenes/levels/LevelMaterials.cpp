/*
 * Makes one material per distinct key and hands the same shared pointer to later callers.
 */
#include "scenes/levels/LevelMaterials.h"

#include <utility>

namespace scenes {

std::shared_ptr<engine::Material> LevelMaterials::Get(engine::Color color,
                                                      std::shared_ptr<const engine::Texture> texture) {
  const Key key{color.r, color.g, color.b, color.a, texture.get(), 0};
  // A new key inserts a null pointer here, which the check below takes as not made yet.
  auto& material = made_[key];
  if (!material) {
    material = std::make_shared<engine::Material>(color);
    material->mainTexture = std::move(texture);
  }
  return material;
}

std::shared_ptr<engine::Material> LevelMaterials::Glowing(engine::Color color, float glow) {
  const Key key{color.r, color.g, color.b, color.a, nullptr, glow};
  auto& material = made_[key];
  if (!material) {
    material = std::make_shared<engine::Material>(color);
    // Scales colour but not alpha: red 0.8 at glow 0.5 emits 0.4.
    material->SetColor(engine::Material::kEmissionColor, {color.r * glow, color.g * glow, color.b * glow, 1});
  }
  return material;
}

}  // namespace scenes
