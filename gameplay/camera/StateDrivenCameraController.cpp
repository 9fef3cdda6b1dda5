/*
 * Switches the camera rig by state name: ChangeState plays the matching animation, then ForcePose
 * sets a fixed pose on the car or paint view. Other names only play their animation.
 */
#include "gameplay/camera/StateDrivenCameraController.h"

#include "core/Constant.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "gameplay/camera/AnimationController.h"

namespace Base::Brimwood {
namespace {

// Looks `child` up under the garage controller. With no controller, no such child or no
// VirtualCamera on it, nothing moves, so scenes without the garage can still change state.
void ForcePose(const engine::Ref<engine::Transform>& garage, std::string_view child, engine::Vector3 position,
               engine::Quaternion rotation) {
  engine::Transform* view = garage ? garage->Find(child) : nullptr;
  if (view == nullptr || view->gameObject().GetComponent<engine::VirtualCamera>() == nullptr) return;
  view->SetPosition(position);
  view->SetRotation(rotation);
}

}  // namespace

void StateDrivenCameraController::ChangeState(std::string_view stateName) {
  if (_animatorCM) _animatorCM->PlayAnim(stateName);
  if (stateName == Constant::CarGaraCM) {
    ForcePose(garaCMController, Constant::CarGaraCM, kCarViewPosition, engine::Quaternion::identity());
  } else if (stateName == Constant::FreeLockPaintCM) {
    ForcePose(garaCMController, Constant::FreeLockPaintCM, kPaintViewPosition,
              engine::Quaternion::Euler(0, kPaintViewYaw, 0));
  }
}

}  // namespace Base::Brimwood
