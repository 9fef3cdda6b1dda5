/*
 * Switches a CanvasGroup by the last input device. The object itself stays active, so LateUpdate
 * keeps running and can show the buttons again.
 */
#include "gameplay/hud/TouchControls.h"

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace Base::Brimwood {

void TouchControls::LateUpdate() {
  auto* group = GetComponent<engine::ui::CanvasGroup>();
  if (group == nullptr) return;
  const bool touch = engine::Input::lastDevice() == engine::InputDevice::Touch;
  group->alpha = touch ? 1.0f : 0.0f;
  group->blocksRaycasts = touch;
  group->interactable = touch;
}

}  // namespace Base::Brimwood
