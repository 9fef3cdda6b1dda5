// Picks a colour as hue, saturation and value: pressing or dragging in the saturation/value area sets
// saturation (left to right) and value (bottom to top); in the hue strip it sets hue (bottom to top).
// The area's Image is tinted to the pure hue so a white-to-black overlay sprite reads as the square.
#pragma once

#include "engine/event/Event.h"
#include "engine/math/Color.h"
#include "engine/ui/ColorUtility.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class ColorPicker : public Selectable {
 public:
  Event<Color> onValueChanged;
  Ref<RectTransform> saturationValueArea;
  Ref<RectTransform> hueArea;

  ColorUtility::Hsv hsv() const { return hsv_; }
  Color color() const { return ColorUtility::HsvToRgb(hsv_, alpha_); }
  float alpha() const { return alpha_; }
  /// Each clamps to [0, 1] and raises onValueChanged when the colour changes.
  void SetHsv(ColorUtility::Hsv hsv);
  void SetColor(Color color);
  void SetAlpha(float alpha);

  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEnable() override;

 private:
  enum class Area { None, SaturationValue, Hue };
  void Apply(ColorUtility::Hsv hsv, float alpha);
  void PickAt(Vector2 screen);
  void UpdateVisuals();

  ColorUtility::Hsv hsv_{0, 0, 1};
  float alpha_ = 1;
  Area dragging_ = Area::None;
};

}  // namespace engine::ui
