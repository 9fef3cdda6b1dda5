// Points a virtual camera at something to follow (the chosen character on foot).
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class Transform;
class VirtualCamera;
}  // namespace engine

namespace Base::Brimwood {

class VirtualCameraController : public engine::Behaviour {
 public:
  engine::Ref<engine::VirtualCamera> CMCamera;

  /// The camera follows `target` from now on, looking at it (nullptr: stops following).
  void SetFollow(engine::Transform* target);
};

}  // namespace Base::Brimwood
