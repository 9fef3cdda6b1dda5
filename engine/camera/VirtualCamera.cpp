/*
 * Keeps the list of enabled virtual cameras and gives the default follow and look-at pose.
 */
#include "engine/camera/VirtualCamera.h"

#include <cmath>

#include "engine/object/Transform.h"

namespace engine {

LiveList<VirtualCamera>& VirtualCamera::Live() {
  static LiveList<VirtualCamera> live;
  return live;
}

void VirtualCamera::OnEnable() {
  static std::uint64_t counter = 0;
  // Numbers start at 1, and re-enabling takes a new one.
  enabledOrder_ = ++counter;
  Live().Add(this);
}

void VirtualCamera::UpdatePose(float dt) {
  Transform& t = transform();
  if (follow) {
    Vector3 target = follow->TransformPoint(bodyOffset);
    // Exponential decay: two steps of dt/2 close the same share of the gap as one of dt.
    float k = damping > 0 ? 1 - std::exp(-dt / damping) : 1;
    t.SetPosition(Vector3::Lerp(t.position(), target, k));
  }
  if (lookAt) {
    Vector3 to = lookAt->position() - t.position();
    // A target at the camera's own position gives no direction, so the rotation stays.
    if (to.sqrMagnitude() > 1e-6f) t.SetRotation(Quaternion::LookRotation(to));
  }
}

}  // namespace engine
