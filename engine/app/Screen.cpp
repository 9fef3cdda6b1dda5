/*
 * Holds the display's size and density as process-wide values, which the setters keep above zero.
 */
#include "engine/app/Screen.h"

#include <algorithm>

namespace engine {

int Screen::width_ = Screen::kDefaultWidth;
int Screen::height_ = Screen::kDefaultHeight;
float Screen::dpi_ = Screen::kDefaultDpi;

void Screen::SetSize(int width, int height) {
  width_ = std::max(width, 1);
  height_ = std::max(height, 1);
}

void Screen::SetDpi(float dpi) {
  // A zero, negative or NaN density leaves the previous value in place.
  if (dpi > 0) dpi_ = dpi;
}

}  // namespace engine
