// The key-value save library: typed records under string keys in one JSON file, `save.json` of the data
// folder unless another file was opened. Every change is written through at once, atomically; thread-safe.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/storage/JsonStore.h"
#include "engine/storage/Record.h"

namespace engine {

class SaveStore {
 public:
  SaveStore() = delete;

  /// Loads `path` as the current store (see JsonStore::Open).
  static void Open(const std::filesystem::path& path);
  /// Forgets the current store; the next call opens the default file again.
  static void Close();

  /// Stores `value` under `key` (converted as Record.h says) and writes the file; false (logged) when it
  /// fails.
  template <class T>
  [[nodiscard]] static bool Save(const std::string& key, const T& value);
  /// The value under `key`; none when the key is missing, and (logged, naming the key) when the stored value
  /// does not convert to `T`. A value that does not convert stays stored as it was.
  template <class T>
  static std::optional<T> TryLoad(const std::string& key);
  /// The value under `key`, or `defaultValue` as TryLoad would answer none.
  template <class T>
  static T Load(const std::string& key, T defaultValue) {
    return TryLoad<T>(key).value_or(std::move(defaultValue));
  }

  static bool KeyExists(const std::string& key);
  /// The file the store reads and writes.
  static std::filesystem::path Path() { return Store().Path(); }
  /// Removes `key` and writes the file, dropping the `.bak` so the key cannot come back from it; false when
  /// the write fails.
  [[nodiscard]] static bool DeleteKey(const std::string& key);
  /// Removes every key and writes the file, dropping the `.bak` as DeleteKey does; false when the write
  /// fails.
  [[nodiscard]] static bool DeleteAll();

 private:
  static JsonStore& Store();
  static void LogUnconverted(const std::string& key, std::string_view reason);
};

template <class T>
bool SaveStore::Save(const std::string& key, const T& value) {
  // Straight to text: building the record's JSON tree and dumping it cost more than the disk write.
  std::string text;
  record::WriteText(value, text);
  Store().SetText(key, std::move(text));
  return Store().Save();
}

template <class T>
std::optional<T> SaveStore::TryLoad(const std::string& key) {
  return Store().Read([&](const nlohmann::json& root) -> std::optional<T> {
    auto it = root.find(key);
    if (it == root.end()) return std::nullopt;
    T value{};
    try {
      record::ReadValue(*it, value);
    } catch (const RecordError& e) {
      LogUnconverted(key, e.what());
      return std::nullopt;
    }
    return value;
  });
}

}  // namespace engine
