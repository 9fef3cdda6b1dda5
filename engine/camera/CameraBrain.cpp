/*
 * Each LateUpdate picks a virtual camera, lets it update its pose, then copies or blends that pose
 * and field of view onto the real camera. A change of pick records the current view as the blend's
 * start, so interrupting a blend continues from the view reached so far.
 */
#include "engine/camera/CameraBrain.h"

#include "engine/app/Time.h"
#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/object/GameObject.h"

namespace engine {

VirtualCamera* CameraBrain::Pick() {
  VirtualCamera* best = nullptr;
  for (VirtualCamera* v : VirtualCamera::Live().items()) {
    if (!best || v->priority > best->priority ||
        (v->priority == best->priority && v->enabledOrder() > best->enabledOrder()))
      best = v;
  }
  return best;
}

void CameraBrain::LateUpdate() {
  Camera* camera = GetComponent<Camera>();
  VirtualCamera* live = Pick();
  if (!camera || !live) return;
  const float dt = Time::deltaTime();
  if (live != active_.get()) {
    // The first camera is cut to; later changes blend from wherever the view is now.
    blending_ = active_ && blendTime > 0;
    blendElapsed_ = 0;
    fromPosition_ = transform().position();
    fromRotation_ = transform().rotation();
    fromFov_ = camera->fieldOfView;
    active_ = live;
  } else if (blending_) {
    blendElapsed_ += dt;
  }
  // Must run before the pose is read below; during a blend the destination therefore keeps moving.
  live->UpdatePose(dt);
  Transform& to = live->transform();
  if (blending_ && blendElapsed_ < blendTime) {
    // With a blendTime of 2, 0.5 seconds elapsed passes 0.25 to the ease.
    float k = Evaluate(blendEase, blendElapsed_ / blendTime);
    transform().SetPosition(Vector3::Lerp(fromPosition_, to.position(), k));
    transform().SetRotation(Quaternion::Slerp(fromRotation_, to.rotation(), k));
    camera->fieldOfView = fromFov_ + (live->fieldOfView - fromFov_) * k;
    return;
  }
  // Reached by cuts, finished blends and ordinary frames alike, which then follow the live camera
  // exactly.
  blending_ = false;
  transform().SetPosition(to.position());
  transform().SetRotation(to.rotation());
  camera->fieldOfView = live->fieldOfView;
}

}  // namespace engine
