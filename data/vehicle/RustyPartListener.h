// A part listener whose materials also show wear: a rust amount, shaped by a curve, kept as a number on them.
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "data/vehicle/PartListener.h"
#include "engine/math/AnimationCurve.h"
#include "engine/render/Material.h"

namespace Base {

template <class T>
class RustyPartListener : public PartListener<T> {
 public:
  float rustyValue = 0;
  std::string colorRustyName = "_Rusty";
  /// Wear to rust amount; straight through by default.
  engine::AnimationCurve rustyCurve{{{0, 0}, {1, 1}}};
  std::vector<std::shared_ptr<engine::Material>> rustyMaterials;

  /// Sets the curve's amount at `value`, clamped to 0…1, on every rusty material; skipped when the value is
  /// unchanged unless forced.
  void SetRusty(float value, bool force = false) {
    if (!force && value == rustyValue) return;
    rustyValue = value;
    const float amount = std::clamp(rustyCurve.Evaluate(value), 0.0f, 1.0f);
    for (const auto& material : rustyMaterials) {
      if (material) material->SetFloat(colorRustyName, amount);
    }
  }
};

}  // namespace Base
