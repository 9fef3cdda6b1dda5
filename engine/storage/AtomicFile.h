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

  /// What a Write does with the file it replaces.
  enum class Backup {
    Keep,  // the current file becomes `.bak` (unless it failed to read: then the `.bak` stays as it is)
    Drop,  // the `.bak` goes: the caller removed data that must not come back from the copy
  };
  /// Where a Write stops as if the process had died there, after the step named; for crash-safety tests
  /// only.
  enum class CrashPoint { None, AfterSweep, AfterTempWrite, AfterBackup, AfterRename };
  /// Answers whether `bytes`, read from `source`, are good; it logs its own reason when they are not.
  using Validator = std::function<bool(std::string_view bytes, const std::filesystem::path& source)>;

  AtomicFile() = delete;

  /// Writes a temp file in the same folder, fsyncs it, settles `.bak` as `backup` says, renames the temp
  /// over `path` and fsyncs the folder. On failure it logs, removes the temp file and leaves the current file
  /// as it was.
  [[nodiscard]] static bool Write(const std::filesystem::path& path, std::string_view bytes,
                                  Backup backup = Backup::Keep);
  /// The whole file. None, without a log line, when it does not exist; none, logged, when it cannot be read
  /// or is larger than `maxBytes`.
  static std::optional<std::string> Read(const std::filesystem::path& path,
                                         std::size_t maxBytes = kMaxReadBytes);
  /// The main file when `validator` accepts it; otherwise, with a warning, the `.bak` file when that is
  /// accepted. A main file that exists but is refused is kept aside as damaged (KeepDamaged).
  static std::optional<std::string> ReadValidated(const std::filesystem::path& path,
                                                  const Validator& validator,
                                                  std::size_t maxBytes = kMaxReadBytes);
  /// Sets a damaged `path` aside: copies it to `<name>.corrupt-<yyyyMMdd-HHmmss>` (local clock, logged) and,
  /// until a Write of `path` completes, keeps it from becoming the `.bak`, so the good copy there survives a
  /// crash in that Write. Once per damage. ReadValidated calls it for a main file it refuses; callers call it
  /// for damage only they see (a record inside that does not convert).
  static void KeepDamaged(const std::filesystem::path& path);
  static std::filesystem::path BackupPath(const std::filesystem::path& path);

  /// Makes the next Write stop at `point` and answer false, leaving its files as a crash would.
  static void SimulateCrashForTests(CrashPoint point);
};

}  // namespace engine
