// Changes how the camera brain blends between virtual cameras (a cut, or an eased blend over a time).
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"

namespace engine {
class CameraBrain;
}

namespace Base::Brimwood {

class BrainCameraController : public engine::Behaviour {
 public:
  /// The blend styles of the brain: a cut, or an eased blend.
  enum class BlendStyle { Cut, EaseInOut, Linear };

  engine::Ref<engine::CameraBrain> CMBrain;

  /// The brain's default blend from now on; a cut ignores `blendTime`.
  void SetBlendModeCM(BlendStyle style, float blendTime);
};

}  // namespace Base::Brimwood
