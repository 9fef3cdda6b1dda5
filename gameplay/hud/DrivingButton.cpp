/*
 * Polls the Selectable each frame and passes only changes of its pressed state to the virtual
 * button; a missing Selectable counts as released.
 */
#include "gameplay/hud/DrivingButton.h"

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Selectable.h"

namespace Base::Brimwood {

void DrivingButton::Update() {
  if (!button_) button_ = GetComponent<engine::ui::Selectable>();
  const engine::ui::Selectable* button = button_.get();
  Hold(button != nullptr && button->state() == engine::ui::Selectable::State::Pressed);
}

// Update no longer runs once disabled, so a held action would otherwise stay pressed.
void DrivingButton::OnDisable() {
  Hold(false);
}

void DrivingButton::Hold(bool held) {
  if (held == held_) return;
  held_ = held;
  engine::Input::SetVirtualButton(action, held);
}

}  // namespace Base::Brimwood
