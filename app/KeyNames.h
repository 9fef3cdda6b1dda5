// Key names as scripts write them: the KeyCode enumerators ("Escape", "Return", "UpArrow", "A", "Alpha1",
// "F5"), without the mouse buttons (a script taps or clicks instead).
#pragma once

#include <optional>
#include <string_view>

#include "engine/input/KeyCode.h"

namespace app {

/// The key named `name` (exact spelling); nullopt for anything else.
std::optional<engine::KeyCode> KeyFromName(std::string_view name);

}  // namespace app
