/*
 * Hands UICanvas to DrawOnInterfaceLayer at start; AssignCamera can be called again for a canvas
 * set later.
 */
#include "gameplay/hud/UIGamePlayController.h"

#include "engine/ui/Canvas.h"
#include "gameplay/hud/InterfaceLayer.h"

namespace Base::Brimwood {

void UIGamePlayController::Start() {
  AssignCamera();
}

void UIGamePlayController::AssignCamera() {
  DrawOnInterfaceLayer(UICanvas.get());
}

}  // namespace Base::Brimwood
