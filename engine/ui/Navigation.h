// Moving the selection between widgets with arrow keys or a gamepad: which widgets can be reached and
// which one lies next in a direction.
#pragma once

#include <vector>

namespace engine::ui {

class Selectable;

enum class MoveDirection { Left, Right, Up, Down };

namespace Navigation {

/// The widgets the selection can reach: interactable, live, and the top-most hit at their centre, so
/// a popup keeps the selection on itself and a covered screen cannot be reached.
std::vector<Selectable*> Reachable();

/// The reachable widget nearest `from` in `direction`, favouring those in line with it; `from` when
/// none lies that way. With no `from` (or one no longer reachable), the top-left reachable widget.
/// nullptr when nothing is reachable.
Selectable* Next(Selectable* from, MoveDirection direction);

}  // namespace Navigation

}  // namespace engine::ui
