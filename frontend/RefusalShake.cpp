/*
 * Blocks a button, shakes it about its z axis and unblocks it from the tween's completion
 * callback.
 */
#include "frontend/RefusalShake.h"

#include "engine/object/Ref.h"
#include "engine/tween/TransformTweens.h"

namespace Base::Brimwood {

void RefusalShake(engine::ui::Button& button) {
  button.SetInteractable(false);
  // The callback runs later and tests this Ref, because the button may be gone by then.
  engine::Ref<engine::ui::Button> target(button);
  engine::ShakeRotation(button.transform(), 0.5f, {0, 0, 10}, 10, 1)
      .SetTarget(engine::Ref<engine::Object>(&button.transform()))
      .OnComplete([target] {
        if (target) target->SetInteractable(true);
      });
}

}  // namespace Base::Brimwood
