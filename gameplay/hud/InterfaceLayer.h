// Where a gameplay canvas is drawn: canvases here are screen overlays drawn over whichever camera
// renders, so "the interface camera" of a screen is the interface pass itself, a layer of its own.
#pragma once

namespace engine::ui {
class Canvas;
}

namespace Base::Brimwood {

/// Makes `canvas` draw as a layer of its own over the 3D frame (nothing for nullptr).
void DrawOnInterfaceLayer(engine::ui::Canvas* canvas);

}  // namespace Base::Brimwood
