#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <mutex>
#include <set>
#include <system_error>

#include "engine/app/Clock.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

std::atomic<AtomicFile::CrashPoint> crashPoint{AtomicFile::CrashPoint::None};

// Writes are rare; serialising them keeps one writer's stale-temp sweep away from another's live temp file.
std::mutex writeMutex;
// Targets whose folder holds no temp file of an interrupted write: swept once, again only after an
// interrupted write. Listing the folder on every save cost more than the write itself. Guarded by writeMutex.
std::set<std::filesystem::path> sweptTargets;
// Targets whose current file failed to read and was kept aside: it must not become the `.bak`, which holds
// the last good copy, until a write replaces it. Guarded by writeMutex.
std::set<std::filesystem::path> damagedTargets;

bool CrashesAt(AtomicFile::CrashPoint point, const std::filesystem::path& path) {
  AtomicFile::CrashPoint expected = point;
  if (!crashPoint.compare_exchange_strong(expected, AtomicFile::CrashPoint::None)) return false;
  sweptTargets.erase(path);  // the interrupted write leaves its temp file for the next write to sweep
  return true;
}

std::string ErrnoText() {
  return std::strerror(errno);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

std::string TempPrefix(const std::filesystem::path& path) {
  return path.filename().string() + ".tmp.";
}

// Temp files of writes that never reached their rename (a crash) are dead weight: nothing reads them.
void RemoveStaleTemps(const std::filesystem::path& path, const std::filesystem::path& folder) {
  const std::string prefix = TempPrefix(path);
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (entry.path().filename().string().starts_with(prefix)) std::filesystem::remove(entry.path(), error);
  }
}

// Keeps the current file as `.bak` without ever leaving a moment with no good file on disk: a hard link keeps
// `path` in place; where links are not supported, a rename leaves the good file under the `.bak` name
// instead. A file that failed to read is left out: the `.bak` already holds the last good copy.
bool KeepBackup(const std::filesystem::path& path) {
  const std::filesystem::path backup = AtomicFile::BackupPath(path);
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT;
  if (!S_ISREG(info.st_mode)) {
    errno = EISDIR;
    return false;
  }
  if (damagedTargets.contains(path)) return true;
  if (::unlink(backup.c_str()) != 0 && errno != ENOENT) return false;
  if (::link(path.c_str(), backup.c_str()) == 0) return true;
  return ::rename(path.c_str(), backup.c_str()) == 0;
}

// Only once the new file is in place: a crash before leaves the previous file and its copy, so at worst the
// removal is undone rather than the only good copy lost.
bool DropBackup(const std::filesystem::path& path) {
  const std::filesystem::path backup = AtomicFile::BackupPath(path);
  if (::unlink(backup.c_str()) == 0 || errno == ENOENT) return true;
  Debug::LogError(fmt::format("AtomicFile: wrote {} but cannot remove {}: {}", path.string(), backup.string(),
                              ErrnoText()));
  return false;
}

void SyncFolder(const std::filesystem::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) {
    Debug::LogWarning(fmt::format("AtomicFile: cannot sync folder {}: {}", folder.string(), ErrnoText()));
  }
  if (fd >= 0) ::close(fd);
}

}  // namespace

bool AtomicFile::Write(const std::filesystem::path& path, std::string_view bytes, Backup backup) {
  std::lock_guard lock(writeMutex);
  const std::filesystem::path folder =
      path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  if (sweptTargets.insert(path).second) RemoveStaleTemps(path, folder);
  if (CrashesAt(CrashPoint::AfterSweep, path)) return false;

  std::string temp = (folder / (TempPrefix(path) + "XXXXXX")).string();
  int fd = ::mkstemp(temp.data());
  if (fd < 0) {
    Debug::LogError(fmt::format("AtomicFile: cannot write {}: {}", path.string(), ErrnoText()));
    return false;
  }
  auto fail = [&](std::string_view step) {
    std::string reason = ErrnoText();
    if (fd >= 0) ::close(fd);
    ::unlink(temp.c_str());
    Debug::LogError(fmt::format("AtomicFile: cannot write {} ({}): {}", path.string(), step, reason));
    return false;
  };
  if (!WriteAll(fd, bytes)) return fail("write");
  if (::fsync(fd) != 0) return fail("fsync");
  int closing = fd;
  fd = -1;
  if (::close(closing) != 0) return fail("close");
  if (CrashesAt(CrashPoint::AfterTempWrite, path)) return false;
  if (backup == Backup::Keep && !KeepBackup(path)) return fail("backup");
  if (CrashesAt(CrashPoint::AfterBackup, path)) return false;
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail("rename");
  damagedTargets.erase(path);
  if (CrashesAt(CrashPoint::AfterRename, path)) return false;
  if (backup == Backup::Drop && !DropBackup(path)) return false;
  SyncFolder(folder);
  return true;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& path, std::size_t maxBytes) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno != ENOENT)
      Debug::LogError(fmt::format("AtomicFile: cannot read {}: {}", path.string(), ErrnoText()));
    return std::nullopt;
  }
  auto fail = [&](const std::string& reason) {
    ::close(fd);
    Debug::LogError(fmt::format("AtomicFile: cannot read {}: {}", path.string(), reason));
    return std::nullopt;
  };
  struct stat info {};
  if (::fstat(fd, &info) != 0) return fail(ErrnoText());
  if (!S_ISREG(info.st_mode)) return fail("not a regular file");
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
    return fail(fmt::format("larger than the limit of {} bytes", maxBytes));
  }
  std::string bytes(static_cast<std::size_t>(info.st_size), '\0');
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    ssize_t n = ::read(fd, bytes.data() + filled, bytes.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(ErrnoText());
    if (n == 0) break;
    filled += static_cast<std::size_t>(n);
  }
  ::close(fd);
  bytes.resize(filled);
  return bytes;
}

std::optional<std::string> AtomicFile::ReadValidated(const std::filesystem::path& path,
                                                     const Validator& validator, std::size_t maxBytes) {
  std::optional<std::string> main = Read(path, maxBytes);
  if (main && validator(*main, path)) return main;

  std::error_code error;
  if (main || std::filesystem::exists(path, error)) KeepDamaged(path);
  const std::filesystem::path backup = BackupPath(path);
  if (!std::filesystem::exists(backup, error)) return std::nullopt;
  Debug::LogWarning(fmt::format("AtomicFile: {} is {}, reading {}", path.string(),
                                main ? "damaged" : "missing or unreadable", backup.string()));
  std::optional<std::string> old = Read(backup, maxBytes);
  if (old && validator(*old, backup)) return old;
  return std::nullopt;
}

void AtomicFile::KeepDamaged(const std::filesystem::path& path) {
  std::lock_guard lock(writeMutex);
  if (!damagedTargets.insert(path).second) return;
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return;  // nothing to copy; still never the `.bak`
  const auto now = std::chrono::floor<std::chrono::seconds>(Clock::LocalNow());
  std::filesystem::path copy = path;
  copy += fmt::format(".corrupt-{:%Y%m%d-%H%M%S}", std::chrono::sys_seconds(now.time_since_epoch()));
  std::filesystem::copy_file(path, copy, std::filesystem::copy_options::overwrite_existing, error);
  if (error) {
    Debug::LogError(fmt::format("AtomicFile: cannot keep {}: {}", path.string(), error.message()));
    return;
  }
  Debug::LogWarning(fmt::format("AtomicFile: {} cannot be read; kept as {}", path.string(), copy.string()));
}

std::filesystem::path AtomicFile::BackupPath(const std::filesystem::path& path) {
  std::filesystem::path backup = path;
  backup += ".bak";
  return backup;
}

void AtomicFile::SimulateCrashForTests(CrashPoint point) {
  crashPoint = point;
}

}  // namespace engine
