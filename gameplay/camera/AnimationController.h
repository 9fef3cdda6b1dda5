// What plays named animation states on an object (the garage camera's states, a character's moves):
// the game calls it without knowing which animation system is underneath.
#pragma once

#include <string>
#include <string_view>

#include "engine/object/Behaviour.h"

namespace Base::Brimwood {

class AnimationController : public engine::Behaviour {
 public:
  virtual void PlayAnim(std::string_view name) = 0;
  virtual void PlayAnim(std::string_view name, bool isLoop) = 0;
  /// Switches to the alternative set of states named `skinName`.
  virtual void ChangeSkin(std::string_view skinName) = 0;
};

}  // namespace Base::Brimwood
