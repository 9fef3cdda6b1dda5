// Read-only data the game ships under assets/: JSON settings files and named templates.
// The assets folder is, in order: the one set with SetAssetsRoot, $STUNTLINE_ASSETS_DIR, an "assets"
// folder beside or above the executable's folder, the source tree's assets/.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"

namespace engine {

class GameObject;
class Transform;
struct Prefab;

class Resources {
 public:
  static void SetAssetsRoot(std::filesystem::path root);
  static std::filesystem::path AssetsRoot();
  /// The file at `relative` under the assets folder, read whole; nullopt (logged) when unreadable.
  static std::optional<std::string> ReadText(std::string_view relative);
  /// assets/<path>.json parsed; nullopt (logged with the file and the parser's reason) when missing or
  /// malformed. Parsed files are cached until ClearCache().
  static std::optional<nlohmann::json> LoadJson(std::string_view path);
  /// A settings record converted from assets/<path>.json by field name; nullopt (logged) on failure.
  template <class T>
  static std::optional<T> LoadSettings(std::string_view path);
  /// The template registered under `name` in the current world, or nullptr.
  static const Prefab* LoadTemplate(std::string_view name);
  static void ClearCache();
};

template <class T>
std::optional<T> Resources::LoadSettings(std::string_view path) {
  std::optional<nlohmann::json> json = LoadJson(path);
  if (!json) return std::nullopt;
  try {
    return json->get<T>();
  } catch (const std::exception& e) {
    // Both the library's conversion errors and a record's own (a wrong "$type", a bad field).
    Debug::LogError("Resources: settings '" + std::string(path) + "' do not fit: " + e.what());
    return std::nullopt;
  }
}

}  // namespace engine
