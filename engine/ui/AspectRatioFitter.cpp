#include "engine/ui/AspectRatioFitter.h"

namespace engine::ui {

void AspectRatioFitter::SetLayout(Axis axis) {
  auto* rt = dynamic_cast<RectTransform*>(&transform());
  if (!rt || aspectRatio <= 0) return;
  // The driven side is set on its own axis's pass, after the other side has been laid out.
  if (aspectMode == AspectMode::WidthControlsHeight && axis == Axis::Vertical)
    rt->SetSizeWithCurrentAnchors(Axis::Vertical, rt->rect().width / aspectRatio);
  else if (aspectMode == AspectMode::HeightControlsWidth && axis == Axis::Horizontal)
    rt->SetSizeWithCurrentAnchors(Axis::Horizontal, rt->rect().height * aspectRatio);
}

}  // namespace engine::ui
