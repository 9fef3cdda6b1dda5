// Shows a glass element on a car model: the element's material, looked up by name, on every glass renderer.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/vehicle/GlassBase.h"
#include "data/vehicle/PartListener.h"
#include "engine/object/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

namespace Base {

class GlassDatasListener : public PartListener<GlassBase> {
 public:
  std::vector<engine::Ref<engine::MeshRenderer>> renderList;
  /// The materials glass elements name, by name.
  std::map<std::string, std::shared_ptr<engine::Material>, std::less<>> materials;
  std::optional<GlassBase> glassBase;

  /// Shares the element's material with every renderer; nothing for an element whose material is unknown.
  void OnDataChanged(const GlassBase& data) override;
};

}  // namespace Base
