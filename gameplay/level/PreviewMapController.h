// The flight over a level before the character choice. The level starts with the choice at once; a
// preview animation that is running can be skipped, which ends it the same way.
#pragma once

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Base::Brimwood {

class PreviewMapController : public engine::Behaviour {
 public:
  /// The objects whose tweens fly the camera over the level.
  std::vector<engine::Ref<engine::GameObject>> tweens;
  /// The one running, stored by TweenStarted.
  engine::Ref<engine::GameObject> currentTween;
  /// The camera of the character choice.
  engine::Ref<engine::GameObject> camCharacterGO;

  /// Finishes the preview at once.
  void Start() override;

  /// The skip button: hides the running animation's parent, stops the animation and finishes.
  void SkipPreview();
  /// Bound to the animations' start events.
  void TweenStarted(engine::GameObject& animation);
  /// Hides the skip button and shows the character choice with its camera.
  void FinishPreview();
};

}  // namespace Base::Brimwood
