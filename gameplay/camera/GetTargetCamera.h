// Points a virtual camera at the player's current car while enabled: its look-at, its follow target,
// or both (a chase camera follows by its car).
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class VirtualCamera;
}

namespace Base::Brimwood {

class GetTargetCamera : public engine::Behaviour {
 public:
  engine::Ref<engine::VirtualCamera> virtualCam;
  bool isLookAt = false;
  bool isFollow = false;

  void OnEnable() override;
  /// Clears both targets.
  void OnDisable() override;
};

}  // namespace Base::Brimwood
