// A random look for a non-player car: its body material is replaced by a copy with a random texture
// (or, without textures, a random colour).
#pragma once

#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {
class MeshRenderer;
}

namespace Base::Brimwood {

class CarSkin : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::MeshRenderer>> carParts;
  std::vector<std::shared_ptr<const engine::Texture>> carTextures;
  std::vector<engine::Color32> carColors;
  /// The body material to replace, wherever a part uses it.
  std::shared_ptr<engine::Material> CarMaterial;
  /// The copy that replaces it, made at start.
  std::shared_ptr<engine::Material> carCloneMat;
  bool randomCarSkin = false;

  void Start() override;
};

}  // namespace Base::Brimwood
