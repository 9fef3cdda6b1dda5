// A random look for a police officer: a skin texture, and perhaps a moustache and a hat with glasses.
#pragma once

#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace Base::Brimwood {

class PoliceOfficer : public engine::Behaviour {
 public:
  std::shared_ptr<engine::Material> skinMaterial;
  std::vector<std::shared_ptr<const engine::Texture>> skinTextures;
  engine::Ref<engine::GameObject> moustacheObject;
  std::vector<engine::Ref<engine::GameObject>> hatObjects;
  engine::Ref<engine::GameObject> glassObject;

  void Start() override;
};

}  // namespace Base::Brimwood
