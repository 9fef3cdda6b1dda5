// Fades and gates a whole subtree of the interface.
//
// alpha multiplies the drawn colours, interactable gates the widgets, blocksRaycasts false lets pointer
// hits through. Groups cascade down the hierarchy; a group with ignoreParentGroups stops the cascade
// from above. Only enabled groups count.
#pragma once

#include "engine/object/Behaviour.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class CanvasGroup : public Behaviour {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocksRaycasts = true;
  bool ignoreParentGroups = false;

  /// Product of the alphas of the groups that reach `object`.
  static float AlphaOf(const GameObject& object);
  /// False when a group that reaches `object` is not interactable.
  static bool AllowsInteraction(const GameObject& object);
  /// False when a group that reaches `object` lets raycasts through.
  static bool BlocksRaycasts(const GameObject& object);
};

}  // namespace engine::ui
