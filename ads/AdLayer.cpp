/*
 * Walks the canvases in layer order and loads the layout under the first root one, passing over
 * nested canvases.
 */
#include "ads/AdLayer.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"

namespace Base::Ads {

engine::GameObject* LoadOnRootCanvas(std::string_view layout) {
  for (engine::ui::Canvas* canvas : engine::ui::Canvas::LayersInOrder())
    if (canvas->isRootCanvas()) return engine::ui::UiLayout::Load(layout, &canvas->transform());
  return nullptr;
}

}  // namespace Base::Ads
