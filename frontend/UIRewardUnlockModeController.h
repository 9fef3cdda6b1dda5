// The popup that announces a newly unlocked mode.
#pragma once

#include <functional>

#include "core/UIAnim.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Base::Brimwood {

// Passes showing and hiding on to the popup's animation, along with the caller's optional
// callbacks; without an animation both calls do nothing and no callback runs, so no caller may
// depend on one.
class UIRewardUnlockModeController : public engine::Behaviour {
 public:
  using Action = std::function<void()>;
  engine::Ref<UIAnim> _uiAnim;

  void Show(Action onShowStart = {}, Action onShowComplete = {}, Action onHideComplete = {}) {
    if (_uiAnim) _uiAnim->Show(std::move(onShowStart), std::move(onShowComplete), std::move(onHideComplete));
  }
  void Hide() {
    if (_uiAnim) _uiAnim->Hide();
  }
};

}  // namespace Base::Brimwood
