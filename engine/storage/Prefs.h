// The device-local preferences store: ints, floats and strings under string keys, in `prefs.json` of the data
// folder unless another file was opened. Changes stay in memory until Save(); thread-safe.
#pragma once

#include <filesystem>
#include <string>

namespace engine {

class JsonStore;

class Prefs {
 public:
  Prefs() = delete;

  /// Loads `path` as the current store, dropping unsaved changes of the previous one (see JsonStore::Open).
  static void Open(const std::filesystem::path& path);
  /// Forgets the current store and its unsaved changes; the next call opens the default file again.
  static void Close();

  static void SetInt(const std::string& key, int value);
  /// The int under `key`; `defaultValue` when the key is missing or holds a float or a string.
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  /// The float under `key`; `defaultValue` when the key is missing or holds an int or a string.
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetString(const std::string& key, const std::string& value);
  /// The string under `key`; `defaultValue` when the key is missing or holds a number.
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");

  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  /// Writes the store atomically if it changed; false (logged) when the write fails.
  [[nodiscard]] static bool Save();

 private:
  static JsonStore& Store();
};

}  // namespace engine
