// What game code asks of the running application: quitting, pause state, version.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class Application {
 public:
  /// Asks the current engine to quit after this frame (OnApplicationQuit runs at once).
  static void Quit();
  static bool isPlaying();
  static bool isFocused();
  static std::string version();
  /// The folder for saves and preferences.
  static std::filesystem::path persistentDataPath();
};

}  // namespace engine
