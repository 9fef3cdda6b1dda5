/*
 * Turns an image's settings into one quad command, or none when there is no rect transform, the
 * final alpha is zero or the fill is empty. Linear fills are cut here, rectangle and texture
 * coordinates together; radial fills travel as parameters in the command.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"

namespace engine::ui {
namespace {

Rect FitAspect(Rect r, float aspect, Vector2 pivot) {
  // Degenerate sizes come back unchanged, which also keeps the divisions below away from zero.
  if (aspect <= 0 || r.width <= 0 || r.height <= 0) return r;
  // The rectangle is too wide, so the height stays: 200x100 at aspect 1 becomes 100 wide, and a
  // pivot of 0.5 moves it 50 to the right.
  if (r.width / r.height > aspect) {
    float w = r.height * aspect;
    return {r.x + (r.width - w) * pivot.x, r.y, w, r.height};
  }
  float h = r.width / aspect;
  return {r.x, r.y + (r.height - h) * pivot.y, r.width, h};
}

/// Cuts a linear fill: the kept part of `r` and its texture coordinates.
void CutLinear(DrawCommand& c, bool vertical, bool fromEnd, float amount) {
  float& pos = vertical ? c.rect.y : c.rect.x;
  float& len = vertical ? c.rect.height : c.rect.width;
  float& uvPos = vertical ? c.uv.y : c.uv.x;
  float& uvLen = vertical ? c.uv.height : c.uv.width;
  // The start must move before the lengths shrink: a length of 100 at amount 0.25 starts 75
  // further on and keeps 25.
  if (fromEnd) {
    pos += len * (1 - amount);
    uvPos += uvLen * (1 - amount);
  }
  len *= amount;
  uvLen *= amount;
}

}  // namespace

void Image::Emit(std::vector<DrawCommand>& out, float alpha) const {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  DrawCommand c = MakeCommand(DrawCommand::Kind::Quad, color, alpha);
  if (c.color.a <= 0) return;
  float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (type == ImageType::Filled && amount <= 0) return;

  const Sprites::Info* info = sprite.empty() ? nullptr : Sprites::Find(sprite);
  c.rect = rt->worldRect();
  c.sprite = sprite;
  c.imageType = type;
  if (preserveAspect && info && type != ImageType::Sliced && info->size.y > 0) {
    c.rect = FitAspect(c.rect, info->size.x / info->size.y, rt->pivot());
  }
  if (type == ImageType::Sliced && info) {
    float s = rt->lossyScale().x;
    // The rectangle is in world units, so the borders are scaled to match, all four by the x
    // scale.
    c.border = {info->border.left * s, info->border.bottom * s, info->border.right * s, info->border.top * s};
  }
  if (type == ImageType::Filled) {
    if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
      CutLinear(c, fillMethod == FillMethod::Vertical, fillOrigin == 1, amount);
      // The cut is already in the rectangle and uv, so the command goes out as a simple quad.
      c.imageType = ImageType::Simple;
    } else {
      c.fillMethod = fillMethod;
      c.fillOrigin = fillOrigin;
      c.fillAmount = amount;
      c.fillClockwise = fillClockwise;
    }
  }
  out.push_back(std::move(c));
}

}  // namespace engine::ui
