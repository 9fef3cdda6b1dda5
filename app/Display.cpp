/*
 * Decides from three environment variables whether a window is possible; empty values count as
 * unset.
 */
#include "app/Display.h"

#include <cstdlib>
#include <initializer_list>

namespace app {

bool HasDisplay() {
  for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
    const char* value = std::getenv(name);
    if (value && *value) return true;
  }
  return false;
}

}  // namespace app
