/*
 * Writes the paint colour to the model's materials and remembers it in currentColor, the colour a
 * flash returns to. While enabled, each vehicle upgrade event starts a flash.
 */
#include "data/vehicle/PaintDatasListener.h"

#include "data/vehicle/VehicleBase.h"
#include "engine/log/Debug.h"
#include "engine/tween/Tweens.h"

namespace Base {

void PaintDatasListener::OnDataChanged(const PaintBase& data) {
  engine::Debug::Log("Paint OnDataChanged: " + data.name);
  painBase = data;
  currentColor = engine::Color(data.color[0], data.color[1], data.color[2], data.color[3]);
  for (const auto& material : materials) {
    if (material) material->SetColor(colorName, currentColor);
  }
}

void PaintDatasListener::OnEnable() {
  upgradeConnection_ = VehicleBase::OnUpgradeChanged.Add([this](UpgradeItem&) { Flash(); });
}

void PaintDatasListener::OnDisable() {
  // Disconnected first, so no new flash can start after the running ones are killed.
  upgradeConnection_ = {};
  // A flash cut short would leave the car pale.
  if (engine::Tweens::Kill(engine::Ref<engine::Object>(*this)) > 0) {
    for (const auto& material : materials) {
      if (material) material->SetColor(colorName, currentColor);
    }
  }
}

// Each material goes to white over 0.25, then back over 0.5. Both tweens carry this listener as
// target, so OnDisable can kill either half; the lambdas hold the material and colour name by
// value because they outlive this call.
void PaintDatasListener::Flash() {
  const engine::Ref<engine::Object> self(*this);
  for (const auto& material : materials) {
    if (!material) continue;
    auto get = [material, name = colorName] { return material->GetColor(name); };
    auto set = [material, name = colorName](engine::Color c) { material->SetColor(name, c); };
    engine::Tweens::To(get, set, engine::Color::white(), kFlashIn)
        .SetTarget(self)
        .OnComplete([get, set, self, back = currentColor] {
          engine::Tweens::To(get, set, back, kFlashOut).SetTarget(self);
        });
  }
}

}  // namespace Base
