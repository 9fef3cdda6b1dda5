// The closing view of an autopilot run: once the car has finished its route, this virtual camera
// outranks the chase camera and looks back at the car from ahead, with the ramps behind it.
#pragma once

#include "engine/camera/VirtualCamera.h"
#include "engine/object/Ref.h"
#include "engine/vehicle/RouteFollower.h"

namespace scenes {

/// Follows the car at `bodyOffset` in its space (ahead of it) and looks at it; it waits below every
/// other camera and rises to `finishedPriority` when `autopilot` reports finished.
class FinishShot final : public engine::VirtualCamera {
 public:
  FinishShot() { priority = 0; }

  engine::Ref<engine::RouteFollower> autopilot;
  int finishedPriority = 20;

  void Update() override;
};

}  // namespace scenes
