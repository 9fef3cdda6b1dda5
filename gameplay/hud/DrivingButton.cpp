#include "gameplay/hud/DrivingButton.h"

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Selectable.h"

namespace Base::Brimwood {

void DrivingButton::Update() {
  const auto* button = GetComponent<engine::ui::Selectable>();
  Hold(button != nullptr && button->state() == engine::ui::Selectable::State::Pressed);
}

void DrivingButton::OnDisable() {
  Hold(false);
}

void DrivingButton::Hold(bool held) {
  if (held == held_) return;
  held_ = held;
  engine::Input::SetVirtualButton(action, held);
}

}  // namespace Base::Brimwood
