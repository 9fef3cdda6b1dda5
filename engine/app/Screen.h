// The size in pixels of what the game is shown on: the window, or the headless frame. The renderer
// keeps it up to date; without one it is the headless default.
#pragma once

namespace engine {

class Screen {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  static int width() { return width_; }
  static int height() { return height_; }
  /// Set by the renderer from its backend (window resizes included).
  static void SetSize(int width, int height);

 private:
  static int width_;
  static int height_;
};

}  // namespace engine
