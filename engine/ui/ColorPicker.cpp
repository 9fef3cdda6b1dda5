/*
 * Turns presses and drags into hue, saturation and value. PickAt finds the area under the pointer
 * and goes through SetHsv to Apply, which clamps, stores, retints and raises the event. A press
 * clears dragging_, the first area hit claims it, and later drags stay with that area.
 */
#include "engine/ui/ColorPicker.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine::ui {
namespace {

/// The pointer's place in `area` as fractions of its rectangle, clamped; none off the area.
std::optional<Vector2> FractionIn(const RectTransform* area, Vector2 screen, bool clampOutside) {
  if (!area) return std::nullopt;
  std::optional<Vector2> local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, screen);
  Rect r = area->rect();
  if (!local || r.width <= 0 || r.height <= 0) return std::nullopt;
  // A press outside misses, while a drag that has claimed this area is pinned to its nearest edge.
  if (!clampOutside && !r.Contains(*local)) return std::nullopt;
  return Vector2{std::clamp((local->x - r.x) / r.width, 0.0f, 1.0f),
                 std::clamp((local->y - r.y) / r.height, 0.0f, 1.0f)};
}

}  // namespace

void ColorPicker::Apply(ColorUtility::Hsv hsv, float alpha) {
  hsv = {std::clamp(hsv.h, 0.0f, 1.0f), std::clamp(hsv.s, 0.0f, 1.0f), std::clamp(hsv.v, 0.0f, 1.0f)};
  alpha = std::clamp(alpha, 0.0f, 1.0f);
  Color before = color();
  hsv_ = hsv;
  alpha_ = alpha;
  UpdateVisuals();
  // Compares the resulting colours, not hsv_: changing the hue at saturation 0 moves the tint but
  // raises nothing. The new state is already stored, so listeners read it through color().
  if (!(color() == before)) onValueChanged.Invoke(color());
}

void ColorPicker::SetHsv(ColorUtility::Hsv hsv) {
  Apply(hsv, alpha_);
}

void ColorPicker::SetColor(Color c) {
  ColorUtility::Hsv hsv = ColorUtility::RgbToHsv(c);
  // Greys and black carry no hue (nor black a saturation): keep the ones the player chose.
  if (hsv.s == 0 || hsv.v == 0) hsv.h = hsv_.h;
  // Runs before Apply overwrites hsv_, which still holds the earlier choice.
  if (hsv.v == 0) hsv.s = hsv_.s;
  Apply(hsv, c.a);
}

void ColorPicker::PickAt(Vector2 screen) {
  bool dragging = dragging_ != Area::None;
  // With nothing claimed yet the hue strip is tried first, so it wins where the two areas overlap.
  if (!dragging || dragging_ == Area::Hue) {
    if (auto f = FractionIn(hueArea.get(), screen, dragging)) {
      dragging_ = Area::Hue;
      SetHsv({f->y, hsv_.s, hsv_.v});
      return;
    }
  }
  if (!dragging || dragging_ == Area::SaturationValue) {
    if (auto f = FractionIn(saturationValueArea.get(), screen, dragging)) {
      dragging_ = Area::SaturationValue;
      SetHsv({hsv_.h, f->x, f->y});
    }
  }
}

void ColorPicker::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  // If this press misses both areas, None remains and a later drag claims the first area it
  // enters.
  dragging_ = Area::None;
  if (IsInteractable()) PickAt(e.position);
}

void ColorPicker::OnDrag(const PointerEvent& e) {
  if (IsInteractable()) PickAt(e.position);
}

void ColorPicker::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void ColorPicker::UpdateVisuals() {
  if (!saturationValueArea) return;
  if (Image* image = saturationValueArea->GetComponent<Image>()) {
    image->color = ColorUtility::HsvToRgb({hsv_.h, 1, 1});
  }
}

}  // namespace engine::ui
