// AnimationController on the engine's state animator: the object's StateDrivenCamera, whose named
// states it plays, and alternative sets of states ("skins") it can switch the animator to.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/camera/StateDrivenCamera.h"
#include "engine/object/Ref.h"
#include "gameplay/camera/AnimationController.h"

namespace Base::Brimwood {

class AnimatorAnimationController : public AnimationController {
 public:
  /// An alternative set of states, selected by name.
  struct AnimatorStates {
    std::string name;
    std::vector<engine::StateDrivenCamera::State> states;
  };

  /// The animator on this object, taken on creation.
  engine::Ref<engine::StateDrivenCamera> animator;
  std::vector<AnimatorStates> animators;

  void Awake() override;

  /// Plays the state `name`; an unknown one is logged ("Can't not find <name> animation").
  void PlayAnim(std::string_view name) override;
  /// The loop flag means nothing to the animator: PlayAnim(name).
  void PlayAnim(std::string_view name, bool isLoop) override;
  /// Gives the animator the states of the first of `animators` named `skinName`; none is logged
  /// ("Can't not find <skinName> skin").
  void ChangeSkin(std::string_view skinName) override;
};

}  // namespace Base::Brimwood
