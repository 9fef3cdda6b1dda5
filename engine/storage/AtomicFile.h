// Crash-safe whole-file writes: a reader finds either the previous file or the new one, never a part of one,
// and the previous good file stays on disk as `<name>.bak` for readers that find the main file damaged.
#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
 public:
  static constexpr std::size_t kMaxReadBytes = std::size_t{16} << 20;

  /// Where a Write stops as if the process had died there; for crash-safety tests only.
  enum class CrashPoint { None, AfterTempWrite, AfterBackup };
  /// Answers whether `bytes`, read from `source`, are good; it logs its own reason when they are not.
  using Validator = std::function<bool(std::string_view bytes, const std::filesystem::path& source)>;

  AtomicFile() = delete;

  /// Writes a temp file in the same folder, fsyncs it, keeps the current file as `.bak`, renames the temp
  /// over `path` and fsyncs the folder. On failure it logs, removes the temp file and leaves the current file
  /// as it was.
  static bool Write(const std::filesystem::path& path, std::string_view bytes);
  /// The whole file. None, without a log line, when it does not exist; none, logged, when it cannot be read
  /// or is larger than `maxBytes`.
  static std::optional<std::string> Read(const std::filesystem::path& path,
                                         std::size_t maxBytes = kMaxReadBytes);
  /// The main file when `validator` accepts it; otherwise, with a warning, the `.bak` file when that is
  /// accepted.
  static std::optional<std::string> ReadValidated(const std::filesystem::path& path,
                                                  const Validator& validator,
                                                  std::size_t maxBytes = kMaxReadBytes);
  static std::filesystem::path BackupPath(const std::filesystem::path& path);

  /// Makes the next Write stop at `point` and answer false, leaving its files as a crash would.
  static void SimulateCrashForTests(CrashPoint point);
};

}  // namespace engine
