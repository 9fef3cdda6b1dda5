/*
 * Translates a blend style into the camera brain's time and easing, which stay set until changed
 * again.
 */
#include "gameplay/camera/BrainCameraController.h"

#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"

namespace Base::Brimwood {

void BrainCameraController::SetBlendModeCM(BlendStyle style, float blendTime) {
  if (!CMBrain) return;
  // With a blendTime of 2, Cut stores 0 while EaseInOut and Linear store 2.
  CMBrain->blendTime = style == BlendStyle::Cut ? 0 : blendTime;
  CMBrain->blendEase = style == BlendStyle::Linear ? engine::Ease::Linear : engine::Ease::InOutCubic;
}

}  // namespace Base::Brimwood
