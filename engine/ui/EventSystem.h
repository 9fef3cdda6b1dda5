// Turns pointer input, injected in screen pixels by the application or a test, into widget events.
//
// Presses, moves and releases (origin lower left, y up) are hit-tested against the canvases' graphics
// from the top: layers by sorting order, then later siblings over earlier ones. A graphic takes the hit
// when it is live, a raycast target, inside its rectangle and under no canvas group that lets raycasts
// through; what it hits, it hides from everything below, even when no handler takes the press.
// It also keeps the selected widget, which arrow keys and a gamepad move (Navigate) and press (Submit).
// The first live EventSystem in hierarchy order is the current one.
#pragma once

#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/LiveList.h"
#include "engine/object/Ref.h"
#include "engine/ui/Navigation.h"
#include "engine/ui/PointerEvent.h"

namespace engine::ui {

class Graphic;
class Selectable;

class EventSystem : public Behaviour {
 public:
  /// Pixels the pointer must move while pressed before a drag begins.
  float dragThreshold = 5;

  static EventSystem* current();
  /// The top-most graphic that takes a hit at `screenPoint`, after bringing layouts up to date.
  static Graphic* Raycast(Vector2 screenPoint);

  void PointerDown(Vector2 screenPoint);
  void PointerMove(Vector2 screenPoint);
  void PointerUp(Vector2 screenPoint);

  /// The selected widget, while it is still interactable.
  Selectable* selected() const;
  /// Selects `widget` (nullptr: none); the previous one is deselected.
  void SetSelected(Selectable* widget);
  /// Moves the selection to the next reachable widget that way; with none selected, selects the first.
  void Navigate(MoveDirection direction);
  /// Presses the selected widget as a click at its centre would; answers whether one was pressed.
  bool Submit();

  /// Instance id of the handler the last release clicked (0: none). An id rather than a handle,
  /// because a click may destroy its own handler (a list item closing its list).
  int lastClickedId() const { return lastClickedId_; }

  void OnEnable() override { Live().Add(this); }
  void OnDisable() override;
  /// Every active and enabled EventSystem, in the order they were enabled.
  static LiveList<EventSystem>& Live();

 private:
  PointerEvent MakeEvent(Vector2 screenPoint, GameObject* hit);
  void SetHovered(Behaviour* handler, const PointerEvent& e);

  bool pressed_ = false;
  bool dragging_ = false;
  Vector2 pressPosition_;
  Vector2 lastPosition_;
  Ref<Behaviour> pressedHandler_;
  Ref<Behaviour> hovered_;
  Ref<Selectable> selected_;
  int lastClickedId_ = 0;
};

/// Presses and releases the pointer at the centre of `target` through the current EventSystem's hit
/// test; answers whether `target` received the click. For tests and scripted input.
bool Click(const Selectable& target);

}  // namespace engine::ui
