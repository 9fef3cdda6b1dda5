// A pressable widget: onClick runs when a press is released over it while it is interactable.
#pragma once

#include "engine/event/Event.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {

class Button : public Selectable {
 public:
  /// Add, Remove (through the returned connection) and Clear are the listener operations.
  Event<> onClick;

  void OnPointerClick(const PointerEvent& e) override;
};

}  // namespace engine::ui
