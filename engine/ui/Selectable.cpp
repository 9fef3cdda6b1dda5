/*
 * Turns pointer, selection and enable events into one of four states and tints the target graphic
 * to match. Handlers change a flag and then call RefreshState, which works the state out afresh:
 * disabled beats pressed, and pressed beats hovered or selected. The pressed flag goes through
 * SetPressed alone, since the scale changes with it.
 */
#include "engine/ui/Selectable.h"

#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace engine::ui {

void Selectable::Awake() {
  if (!targetGraphic) targetGraphic = GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool on) {
  interactable_ = on;
  if (!on) SetPressed(false);
  RefreshState();
}

bool Selectable::IsInteractable() const {
  return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(gameObject());
}

void Selectable::RefreshState() {
  if (!IsInteractable()) {
    // Undoes the press scale when a pressed widget stops being interactable before its release
    // arrives.
    SetPressed(false);
    state_ = State::Disabled;
  } else if (pressed_) {
    state_ = State::Pressed;
  } else if (hovered_ || selected_) {
    state_ = State::Highlighted;
  } else {
    state_ = State::Normal;
  }
  if (Graphic* g = targetGraphic.get()) {
    // The order must match State's enumerators, which index it.
    const Color tints[] = {colors.normal, colors.highlighted, colors.pressed, colors.disabled};
    g->SetTint(tints[static_cast<int>(state_)]);
  }
}

void Selectable::SetSelected(bool selected) {
  selected_ = selected;
  RefreshState();
}

void Selectable::SetPressed(bool pressed) {
  // A repeated call must not scale again.
  if (pressed == pressed_) return;
  pressed_ = pressed;
  // With 0.5, a scale of 2 becomes 1 on press and 2 again on release, so pressedScale must stay
  // unchanged in between; 0 is skipped as it has no inverse.
  if (pressedScale != 1 && pressedScale != 0) {
    float f = pressed ? pressedScale : 1 / pressedScale;
    transform().SetLocalScale(transform().localScale() * f);
  }
}

void Selectable::OnPointerEnter(const PointerEvent&) {
  hovered_ = true;
  RefreshState();
}

void Selectable::OnPointerExit(const PointerEvent&) {
  hovered_ = false;
  RefreshState();
}

void Selectable::OnPointerDown(const PointerEvent&) {
  SetPressed(true);
  RefreshState();
}

void Selectable::OnPointerUp(const PointerEvent&) {
  SetPressed(false);
  RefreshState();
}

void Selectable::OnEnable() {
  Live().Add(this);
  RefreshState();
}

void Selectable::OnDisable() {
  Live().Remove(this);
  hovered_ = false;
  SetPressed(false);
  RefreshState();
}

LiveList<Selectable>& Selectable::Live() {
  static LiveList<Selectable> live;
  return live;
}

}  // namespace engine::ui
