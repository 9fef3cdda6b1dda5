// A candidate view for the CameraBrain: a pose (following and looking at targets, with damping), a
// field of view and a priority.
#pragma once

#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/LiveList.h"
#include "engine/object/Ref.h"

namespace engine {

class Transform;

/// Live while active and enabled. Without `follow` it keeps its own transform's position (a fixed
/// pose); without `lookAt` its own rotation.
class VirtualCamera : public Behaviour {
 public:
  int priority = 10;
  Ref<Transform> follow;
  Ref<Transform> lookAt;
  /// Offset from `follow` in the followed transform's space.
  Vector3 bodyOffset{0, 2, -6};
  /// Seconds to close most (63 %) of the gap to the followed pose; 0 snaps.
  float damping = 0;
  float fieldOfView = 60;

  /// Moves its transform to where it wants to be this frame; the brain calls it for the live camera.
  /// Subclasses that place themselves differently override it.
  virtual void UpdatePose(float dt);
  /// Which enabling came later, for the brain's tie rule.
  std::uint64_t enabledOrder() const { return enabledOrder_; }

  void OnEnable() override;
  void OnDisable() override { Live().Remove(this); }
  static LiveList<VirtualCamera>& Live();

 private:
  std::uint64_t enabledOrder_ = 0;
};

}  // namespace engine
