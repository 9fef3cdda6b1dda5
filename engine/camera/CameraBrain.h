// Puts its Camera where the live virtual camera with the highest priority is: a cut, or an eased
// blend from the previous view over `blendTime`.
#pragma once

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {

class VirtualCamera;

/// On the Camera's object, updated in LateUpdate. Ties of priority go to the camera enabled later.
class CameraBrain final : public Behaviour {
 public:
  /// Seconds of a blend between cameras; 0 cuts.
  float blendTime = 0;
  Ease blendEase = Ease::InOutCubic;

  VirtualCamera* activeCamera() const { return active_.get(); }
  bool isBlending() const { return blending_; }

  void LateUpdate() override;

 private:
  static VirtualCamera* Pick();

  Ref<VirtualCamera> active_;
  bool blending_ = false;
  float blendElapsed_ = 0;
  Vector3 fromPosition_;
  Quaternion fromRotation_;
  float fromFov_ = 60;
};

}  // namespace engine
