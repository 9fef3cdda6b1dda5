// A billboard: keeps a world-space label turned the way the main camera looks, so it reads square-on
// from wherever the camera stands and however it rolls.
#pragma once

#include "engine/object/Behaviour.h"

namespace Base::Brimwood {

class UILookAtController : public engine::Behaviour {
 public:
  /// After every Update, so the camera has already moved this frame; without a main camera the object
  /// keeps its pose.
  void LateUpdate() override;
};

}  // namespace Base::Brimwood
