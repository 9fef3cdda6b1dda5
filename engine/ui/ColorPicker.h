// Picks a colour as hue, saturation and value from a saturation/value area and a hue strip.
//
// Pressing or dragging in the area sets saturation (left to right) and value (bottom to top); in the
// strip it sets hue (bottom to top). The area's Image is tinted to the pure hue so a white-to-black
// overlay sprite reads as the square.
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
  /// Both clamp to [0, 1] and raise onValueChanged when the colour changes; SetColor takes its alpha.
  void SetHsv(ColorUtility::Hsv hsv);
  void SetColor(Color color);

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
