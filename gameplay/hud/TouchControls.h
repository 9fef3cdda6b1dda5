// Shows a group of on-screen driving buttons only while touch (or the mouse) is what the player used
// last; with a keyboard or a gamepad in hand they are hidden and let presses through.
#pragma once

#include "engine/object/Behaviour.h"

namespace Base::Brimwood {

/// On an object with a CanvasGroup.
class TouchControls : public engine::Behaviour {
 public:
  void LateUpdate() override;
};

}  // namespace Base::Brimwood
