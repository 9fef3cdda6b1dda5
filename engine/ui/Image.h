// A sprite (or a plain colour) drawn over the element's rectangle: simple, 9-sliced, or filled to
// fillAmount along a direction or around a centre.
#pragma once

#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/ImageType.h"

namespace engine::ui {

class Image : public Graphic {
 public:
  std::string sprite;  // by name; empty draws a plain colour
  ImageType type = ImageType::Simple;
  FillMethod fillMethod = FillMethod::Horizontal;
  int fillOrigin = 0;
  float fillAmount = 1;  // clamped to [0, 1] when drawn
  bool fillClockwise = true;
  /// Simple and filled images shrink to the sprite's aspect inside the rectangle, placed by the pivot.
  bool preserveAspect = false;

  void Emit(std::vector<DrawCommand>& out, float alpha) const override;
};

}  // namespace engine::ui
