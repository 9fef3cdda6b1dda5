/*
 * Keeps a value inside a range and mirrors it in the anchors of the fill and the handle. Setters
 * and pointer input end in Apply, which clamps, rounds, stores, redraws and then notifies. A
 * pointer position becomes a 0 to 1 fraction of an area and then a value through
 * SetNormalizedValue.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {

void Slider::Apply(float v, bool notify) {
  // The ends may be given in reverse, while std::clamp needs lo not to be above hi.
  float lo = std::min(min_, max_);
  float hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (whole_) v = std::round(v);
  bool changed = v != value_;
  value_ = v;
  // Runs even for an unchanged value, since a moved end shifts its fraction, and before listeners
  // are called.
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(v);
}

void Slider::SetValue(float v) {
  Apply(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
  Apply(v, false);
}
void Slider::SetMinValue(float v) {
  min_ = v;
  Apply(value_, true);
}
void Slider::SetMaxValue(float v) {
  max_ = v;
  Apply(value_, true);
}
void Slider::SetWholeNumbers(bool on) {
  whole_ = on;
  Apply(value_, true);
}

float Slider::normalizedValue() const {
  // With min 10 and max 0, a value of 7 gives -3 / -10 = 0.3; equal ends would divide by zero.
  return max_ == min_ ? 0 : std::clamp((value_ - min_) / (max_ - min_), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float t) {
  SetValue(min_ + (max_ - min_) * t);
}

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  if (RectTransform* fill = fillRect.get()) {
    fill->SetAnchors({0, fill->anchorMin().y}, {t, fill->anchorMax().y});
  }
  if (RectTransform* handle = handleRect.get()) {
    handle->SetAnchors({t, handle->anchorMin().y}, {t, handle->anchorMax().y});
  }
}

void Slider::SetFromPointer(Vector2 screen) {
  const Transform* areaTransform = &transform();
  if (handleRect && handleRect->parent()) {
    areaTransform = handleRect->parent();
  } else if (fillRect && fillRect->parent()) {
    areaTransform = fillRect->parent();
  }
  const auto* area = dynamic_cast<const RectTransform*>(areaTransform);
  if (!area) return;
  std::optional<Vector2> local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, screen);
  Rect r = area->rect();
  // An area without width would divide by zero below.
  if (!local || r.width <= 0) return;
  SetNormalizedValue(std::clamp((local->x - r.x) / r.width, 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
  if (IsInteractable()) SetFromPointer(e.position);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

}  // namespace engine::ui
