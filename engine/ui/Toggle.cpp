/*
 * Holds an on/off state, shows it through the check mark and keeps a group informed. State changes
 * run through Apply, which stores the new value before telling the group and then the listeners.
 */
#include "engine/ui/Toggle.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/ToggleGroup.h"

namespace engine::ui {

void Toggle::Apply(bool on, bool notify) {
  // Comes before the equality test, so setting the current value again still brings the mark in
  // line with it.
  if (graphic) {
    graphic->SetEnabled(on);
    // What is drawn on the check mark (a switch's knob) comes and goes with it.
    const Transform& mark = graphic->transform();
    for (int i = 0; i < mark.childCount(); ++i) mark.GetChild(i).gameObject().SetActive(on);
  }
  if (on == isOn_) return;
  isOn_ = on;
  // The others switch off through SetIsOn, so they notify even when this toggle does not.
  if (on && group_) group_->NotifyToggleOn(*this);
  if (notify) onValueChanged.Invoke(on);
}

void Toggle::SetIsOn(bool on) {
  Apply(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
  Apply(on, false);
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (group_) group_->Unregister(*this);
  group_ = group;
  if (!group) return;
  group->Register(*this);
  if (isOn_) group->NotifyToggleOn(*this);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  if (isOn_ && group_ && !group_->allowSwitchOff) return;
  SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
  if (group_) group_->Unregister(*this);
}

}  // namespace engine::ui
