// Keeps a save file that could not be read beside it before the game starts fresh, so that nothing the
// player earned is overwritten by the fresh record.
#pragma once

#include <filesystem>
#include <optional>

namespace Base {

class DamagedFile {
 public:
  DamagedFile() = delete;

  /// Copies `file` to `<file>.corrupt-<yyyyMMdd-HHmmss>` (local clock) and logs where; none (logged) when the
  /// copy fails or there is no such file.
  static std::optional<std::filesystem::path> Keep(const std::filesystem::path& file);
};

}  // namespace Base
