// Implemented by components that take pointer input (widgets, or game components on interface objects).
//
// The EventSystem sends every event of a press to the first live handler found from the hit graphic up
// through its parents; a handler that does not accept the pointer (a non-interactable widget) swallows
// the press without reacting.
#pragma once

#include "engine/ui/PointerEvent.h"

namespace engine::ui {

class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool acceptsPointer() const { return true; }
  virtual void OnPointerEnter(const PointerEvent& /*e*/) {}
  virtual void OnPointerExit(const PointerEvent& /*e*/) {}
  virtual void OnPointerDown(const PointerEvent& /*e*/) {}
  virtual void OnPointerUp(const PointerEvent& /*e*/) {}
  /// Released over the handler that took the press.
  virtual void OnPointerClick(const PointerEvent& /*e*/) {}
  /// Once the pointer has moved beyond the drag threshold while pressed.
  virtual void OnBeginDrag(const PointerEvent& /*e*/) {}
  virtual void OnDrag(const PointerEvent& /*e*/) {}
  virtual void OnEndDrag(const PointerEvent& /*e*/) {}
};

}  // namespace engine::ui
