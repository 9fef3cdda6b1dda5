// An on/off widget: a click flips isOn (unless its group forbids switching the last one off) and
// raises onValueChanged; the check-mark graphic, with what is drawn on it, is shown while on.
#pragma once

#include "engine/event/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class ToggleGroup;

class Toggle : public Selectable {
 public:
  Event<bool> onValueChanged;
  /// The check mark: enabled while on; its children are active while on.
  Ref<Graphic> graphic;

  bool isOn() const { return isOn_; }
  /// Raises onValueChanged when the value changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);
  ToggleGroup* group() const { return group_.get(); }
  /// Joins `group` (nullptr: leaves); joining while on switches the group's others off.
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(const PointerEvent& e) override;
  void OnDestroy() override;

 private:
  void Apply(bool on, bool notify);

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

}  // namespace engine::ui
