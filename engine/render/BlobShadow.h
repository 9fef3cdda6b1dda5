// A soft dark ellipse cast straight down from its object's origin onto whatever lies below (ground,
// ramps), fading with the drop.
#pragma once

#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/LiveList.h"

namespace engine {

/// Put it on an object whose origin is at the bottom of what it shadows, e.g. a "shadow" child at a
/// car's wheel contacts. Renderers on its own object and below it do not receive it. At most
/// DrawList::kMaxBlobShadows show in a frame, the nearest to the camera.
class BlobShadow final : public Behaviour {
 public:
  /// Width along the object's X and length along its Z, in metres; turns with the object's yaw.
  Vector2 size{1, 1};
  /// Darkening right under the origin, 0..1.
  float opacity = 0.5f;
  /// How far below the origin the shadow still shows; it fades out over this drop.
  float reach = 6;

  void OnEnable() override { Live().Add(this); }
  void OnDisable() override { Live().Remove(this); }
  static LiveList<BlobShadow>& Live();
};

}  // namespace engine
