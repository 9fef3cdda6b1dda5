// Puts another canvas of a mode scene on the interface layer, as the gameplay screen is.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine::ui {
class Canvas;
}

namespace Base::Brimwood {

class UIGamePlayController : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Canvas> UICanvas;

  /// AssignCamera().
  void Start() override;
  /// Draws the canvas for the interface camera: on the interface layer, over the 3D frame.
  void AssignCamera();
};

}  // namespace Base::Brimwood
