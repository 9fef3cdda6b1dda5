// The persistent data folder that holds every save, preference and log file of the game.
// Resolution order: an override set in code, $STUNTLINE_DATA_DIR, $XDG_DATA_HOME/stuntline,
// ~/.local/share/stuntline.
#pragma once

#include <filesystem>

namespace engine {

class DataFolder {
 public:
  DataFolder() = delete;

  /// Uses `path` ahead of the environment from now on (`--data-dir`, tests).
  static void SetOverride(std::filesystem::path path);
  static void ClearOverride();
  /// The folder, created when missing; when it cannot be created the failure is logged and the path still
  /// answered.
  static std::filesystem::path Path();
};

}  // namespace engine
