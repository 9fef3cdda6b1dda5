#include "gameplay/hud/InterfaceLayer.h"

#include "engine/ui/Canvas.h"

namespace Base::Brimwood {

void DrawOnInterfaceLayer(engine::ui::Canvas* canvas) {
  // A root canvas is a layer already; a nested one becomes one.
  if (canvas != nullptr && !canvas->drawsOwnLayer()) canvas->overrideSorting = true;
}

}  // namespace Base::Brimwood
