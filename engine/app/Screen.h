// The size in pixels of what the game is shown on: the window, or the headless frame. The renderer
// keeps it up to date; without one it is the headless default.
#pragma once

namespace engine {

class Screen {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;
  static constexpr float kDefaultDpi = 160;

  static int width() { return width_; }
  static int height() { return height_; }
  /// Pixels per inch of the display; Android's baseline density until a platform layer knows better.
  static float dpi() { return dpi_; }
  static void SetDpi(float dpi);
  /// Set by the renderer from its backend (window resizes included).
  static void SetSize(int width, int height);

 private:
  static int width_;
  static int height_;
  static float dpi_;
};

}  // namespace engine
