// Whether a window can be opened here: an SDL video driver was chosen, or an X or Wayland display
// is set.
#pragma once

namespace app {

bool HasDisplay();

}  // namespace app
