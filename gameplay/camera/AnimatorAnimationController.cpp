/*
 * Plays named camera states through the StateDrivenCamera on the same object. Awake fetches that
 * camera, PlayAnim checks a name against its current states, and ChangeSkin replaces those states,
 * which changes the names PlayAnim accepts.
 */
#include "gameplay/camera/AnimatorAnimationController.h"

#include <algorithm>

#include "engine/camera/VirtualCamera.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"

namespace Base::Brimwood {

void AnimatorAnimationController::Awake() {
  animator = GetComponent<engine::StateDrivenCamera>();
}

void AnimatorAnimationController::PlayAnim(std::string_view name) {
  // A missing animator counts as an unknown name, so both cases end in the same log line and
  // SetState is not reached.
  const bool known = animator && std::any_of(animator->states.begin(), animator->states.end(),
                                             [&](const auto& state) { return state.name == name; });
  if (!known) {
    engine::Debug::LogError("Can't not find " + std::string(name) + " animation");
    return;
  }
  animator->SetState(name);
}

void AnimatorAnimationController::PlayAnim(std::string_view name, bool /*isLoop*/) {
  PlayAnim(name);
}

void AnimatorAnimationController::ChangeSkin(std::string_view skinName) {
  auto it =
      std::find_if(animators.begin(), animators.end(), [&](const auto& a) { return a.name == skinName; });
  if (it == animators.end() || !animator) {
    engine::Debug::LogError("Can't not find " + std::string(skinName) + " skin");
    return;
  }
  // Copies the set, so the entry in animators stays intact for a later switch back. No state is
  // played here.
  animator->states = it->states;
}

}  // namespace Base::Brimwood
