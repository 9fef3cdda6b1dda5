// The JSON object behind Prefs and SaveStore: one document in one atomic file, read back from `.bak` when the
// main file is damaged, opened from the data folder on first use when nothing was opened; guarded by a mutex.
#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/storage/AtomicFile.h"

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
    nlohmann::json& root = Root();
    texts_.clear();  // any key may have changed: each is written afresh
    if (change(root)) unsaved_ = true;
  }
  /// Makes the JSON text `text` (compact, as JsonWriter writes it) the value under `key` and marks the
  /// document unsaved; the text is parsed only when the document is next read or changed.
  void SetText(const std::string& key, std::string text);
  /// Writes the document atomically when it has unsaved changes; false when the write fails. `backup` as
  /// AtomicFile::Write takes it: Drop after a removal, so the removed keys do not stay in the `.bak`.
  [[nodiscard]] bool Save(AtomicFile::Backup backup = AtomicFile::Backup::Keep);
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
  // The written text of each key's value, kept between saves so a save writes only the changed key afresh.
  std::map<std::string, std::string> texts_;
  // Keys set by SetText whose value is only in texts_, not yet in root_.
  std::set<std::string> unparsed_;
  bool unsaved_ = false;
};

}  // namespace engine
