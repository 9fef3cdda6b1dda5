// The JSON object behind Prefs and SaveStore: one document in one atomic file, read back from `.bak` when the
// main file is damaged, opened from the data folder on first use when nothing was opened; guarded by a mutex.
#pragma once

#include <cstddef>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

class JsonStore {
 public:
  static constexpr std::size_t kMaxBytes = std::size_t{4} << 20;
  static constexpr int kMaxDepth = 64;

  /// `owner` starts the store's log lines; `defaultFileName` is the file in the data folder used on first
  /// use.
  JsonStore(std::string owner, std::string defaultFileName);
  JsonStore(const JsonStore&) = delete;
  JsonStore& operator=(const JsonStore&) = delete;

  /// Makes `path` the current document, dropping unsaved changes of the previous one. A missing file gives an
  /// empty document; a damaged one is logged and falls back to `.bak`, else to an empty document.
  void Open(const std::filesystem::path& path);
  /// Forgets the current document and its unsaved changes.
  void Close();

  /// Answers `read(root)`, run under the lock.
  template <class F>
  auto Read(F&& read) {
    std::lock_guard lock(mutex_);
    return read(std::as_const(Root()));
  }
  /// Runs `change(root)` under the lock; a `true` answer marks the document unsaved.
  template <class F>
  void Change(F&& change) {
    std::lock_guard lock(mutex_);
    if (change(Root())) unsaved_ = true;
  }
  /// Writes the document atomically when it has unsaved changes; false when the write fails.
  bool Save();
  /// The file of the current document (the default file when nothing was opened yet).
  std::filesystem::path Path();

 private:
  nlohmann::json& Root();
  void Load(const std::filesystem::path& path);

  const std::string owner_;
  const std::string defaultFileName_;
  std::mutex mutex_;
  std::optional<std::filesystem::path> path_;
  nlohmann::json root_ = nlohmann::json::object();
  bool unsaved_ = false;
};

}  // namespace engine
