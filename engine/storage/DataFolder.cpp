/*
 * Works out the folder afresh on each request and creates it before answering, so a new override
 * or a changed environment takes effect at the next call, while paths handed out earlier stay as
 * they were. The override is the only state kept here, and a mutex guards it.
 */
#include "engine/storage/DataFolder.h"

#include <fmt/format.h>

#include <cstdlib>
#include <mutex>
#include <system_error>

#include "engine/log/Debug.h"

namespace engine {
namespace {

struct OverrideState {
  std::mutex mutex;
  std::filesystem::path path;
};

// Built on first use, so code running during static initialisation can already call in.
OverrideState& overrideState() {
  static OverrideState s;
  return s;
}

// An empty variable counts as unset, as the XDG rules say.
const char* Env(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? value : nullptr;
}

std::filesystem::path Resolve() {
  {
    OverrideState& s = overrideState();
    std::lock_guard lock(s.mutex);
    // Copied out while the lock is held; an empty path means no override.
    if (!s.path.empty()) return s.path;
  }
  if (const char* dir = Env("STUNTLINE_DATA_DIR")) return dir;
  // XDG requires an absolute path; a relative one is ignored.
  if (const char* xdg = Env("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
    // For example, /data gives /data/stuntline, while data falls through to HOME.
    return std::filesystem::path(xdg) / "stuntline";
  }
  if (const char* home = Env("HOME")) return std::filesystem::path(home) / ".local/share/stuntline";
  Debug::LogWarning("DataFolder: neither XDG_DATA_HOME nor HOME is set, using ./stuntline-data");
  return "stuntline-data";
}

}  // namespace

void DataFolder::SetOverride(std::filesystem::path path) {
  OverrideState& s = overrideState();
  std::lock_guard lock(s.mutex);
  s.path = std::move(path);
}

void DataFolder::ClearOverride() {
  SetOverride({});
}

std::filesystem::path DataFolder::Path() {
  std::filesystem::path path = Resolve();
  std::error_code error;
  // An existing folder is no error, and the error_code form reports failure without throwing.
  std::filesystem::create_directories(path, error);
  if (error) Debug::LogError(fmt::format("DataFolder: cannot create {}: {}", path.string(), error.message()));
  return path;
}

}  // namespace engine
