// A value between minValue and maxValue set by pressing or dragging along the widget from left to
// right; the fill rectangle spans up to the value and the handle sits at it.
#pragma once

#include "engine/event/Event.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Slider : public Selectable {
 public:
  Event<float> onValueChanged;
  /// Anchored from the left of its parent up to the value.
  Ref<RectTransform> fillRect;
  /// Anchored at the value; its parent is the area the pointer is measured in (else the fill's
  /// parent, else the slider itself).
  Ref<RectTransform> handleRect;

  float minValue() const { return min_; }
  float maxValue() const { return max_; }
  bool wholeNumbers() const { return whole_; }
  /// Each re-clamps the value (raising onValueChanged when it moves).
  void SetMinValue(float v);
  void SetMaxValue(float v);
  void SetWholeNumbers(bool on);

  float value() const { return value_; }
  /// Clamped (and rounded with wholeNumbers); raises onValueChanged when the value changes.
  void SetValue(float v);
  void SetValueWithoutNotify(float v);
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;
  void OnEnable() override;

 private:
  void Apply(float v, bool notify);
  void UpdateVisuals();
  void SetFromPointer(Vector2 screen);

  float min_ = 0;
  float max_ = 1;
  bool whole_ = false;
  float value_ = 0;
};

}  // namespace engine::ui
