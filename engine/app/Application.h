// What game code asks of the running application: quitting, pause state, version.
#pragma once

#include <string>

namespace engine {

class Application {
 public:
  /// Asks the current engine to quit after this frame (OnApplicationQuit runs at once).
  static void Quit();
  static bool isPlaying();
  static bool isFocused();
  static std::string version();
};

}  // namespace engine
