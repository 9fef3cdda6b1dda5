/*
 * Eases the camera toward a resting place that Wanted works out; callers check the target first.
 */
#include "scenes/FollowCamera.h"

#include <cmath>

#include "engine/app/Time.h"

namespace scenes {

engine::Vector3 FollowCamera::Wanted() const {
  engine::Vector3 back = target->forward() * -1.0f;
  back.y = 0;
  const float length = back.magnitude();
  // A target facing straight up or down has no level heading, so world -Z stands in.
  back = length > 1e-3f ? back * (1 / length) : engine::Vector3(0, 0, -1);
  return target->position() + back * distance + engine::Vector3(0, height, 0);
}

void FollowCamera::Snap() {
  if (!target) return;
  transform().SetPosition(Wanted());
  transform().LookAt(target->position() + engine::Vector3(0, 1, 0));
}

void FollowCamera::LateUpdate() {
  if (!target) return;
  // Over half a second this gives 1 - 0.015^0.5, about 0.88.
  const float k = 1 - std::pow(1 - stiffness, engine::Time::deltaTime());
  const engine::Vector3 at = transform().position();
  transform().SetPosition(at + (Wanted() - at) * k);
  transform().LookAt(target->position() + target->forward() * 4.0f + engine::Vector3(0, 1, 0));
}

}  // namespace scenes
