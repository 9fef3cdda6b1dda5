// Shows a paint element on a car model's materials, and flashes them white when the vehicle is upgraded.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/vehicle/PaintBase.h"
#include "data/vehicle/RustyPartListener.h"
#include "engine/event/Connection.h"
#include "engine/math/Color.h"
#include "engine/render/Material.h"

namespace Base {

class PaintDatasListener : public RustyPartListener<PaintBase> {
 public:
  static constexpr float kFlashIn = 0.25f;
  static constexpr float kFlashOut = 0.5f;

  std::string colorName = "_Color";
  /// The colour shown until a paint element arrives.
  engine::Color colorDefault = engine::Color::white();
  /// The painted materials, set by whoever builds the model.
  std::vector<std::shared_ptr<engine::Material>> materials;
  std::optional<PaintBase> painBase;
  engine::Color currentColor = colorDefault;

  void OnDataChanged(const PaintBase& data) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Flash();

  engine::ScopedConnection upgradeConnection_;
};

}  // namespace Base
