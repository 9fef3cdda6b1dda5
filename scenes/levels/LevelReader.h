// Reads level files (format in docs/levels.md) into LevelFile values. A file is taken whole or refused
// whole, with one line that names the file, the entry and the field at fault.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "scenes/levels/LevelFile.h"

namespace scenes {

class LevelReader {
 public:
  struct Result {
    std::optional<LevelFile> level;
    /// Why the file was refused: "Level file 'SS0_LV3.json': pieces[4] (kicker): missing field
    /// \"angle\"". Empty when it was read.
    std::string error;
  };

  /// Parses `text`, the contents of `fileName`; the level is named after the file (without ".json").
  static Result Parse(std::string_view text, const std::string& fileName);
  /// Reads and parses the file; a file that does not open is refused as "cannot be read". Logs nothing.
  static Result ReadFile(const std::filesystem::path& file);
  /// The same, a refusal logged as an error.
  static std::optional<LevelFile> Read(const std::filesystem::path& file);
};

}  // namespace scenes
