/*
 * Finds the assets folder, reads text files from it and keeps parsed JSON by its path without the
 * extension. The root and the cache sit in one shared state behind a mutex. The root is looked up
 * on first need and then kept until SetAssetsRoot replaces it.
 */
#include "engine/resources/Resources.h"

#include <cstdlib>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>

#include "engine/object/World.h"

namespace engine {
namespace {

struct State {
  std::mutex mutex;
  std::filesystem::path root;
  std::map<std::string, nlohmann::json, std::less<>> cache;
};

State& state() {
  static State s;
  return s;
}

std::filesystem::path FindRoot() {
  if (const char* env = std::getenv("STUNTLINE_ASSETS_DIR"); env && *env) return env;
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // Walks up from the executable's folder and stops before the filesystem root, whose own assets
    // folder is not tried.
    for (std::filesystem::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path();
         dir = dir.parent_path()) {
      if (std::filesystem::is_directory(dir / "assets", ec)) return dir / "assets";
    }
  }
  return std::filesystem::path(STUNTLINE_SOURCE_DIR) / "assets";
}

}  // namespace

void Resources::SetAssetsRoot(std::filesystem::path root) {
  std::lock_guard lock(state().mutex);
  state().root = std::move(root);
  // Cache keys are relative to the root, so entries read under the old one must go.
  state().cache.clear();
}

std::filesystem::path Resources::AssetsRoot() {
  std::lock_guard lock(state().mutex);
  if (state().root.empty()) state().root = FindRoot();
  return state().root;
}

std::optional<std::string> Resources::ReadText(std::string_view relative) {
  std::filesystem::path rel(relative);
  // Asset names come from our own data, but keep them inside the assets folder all the same.
  if (rel.is_absolute() || rel.lexically_normal().string().starts_with("..")) {
    Debug::LogError("Resources: '" + std::string(relative) + "' is outside the assets folder");
    return std::nullopt;
  }
  std::ifstream in(AssetsRoot() / rel, std::ios::binary);
  if (!in) {
    Debug::LogError("Resources: cannot read '" + std::string(relative) + "'");
    return std::nullopt;
  }
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

std::optional<nlohmann::json> Resources::LoadJson(std::string_view path) {
  {
    // The lock ends with this block because ReadText calls AssetsRoot, which takes the same
    // non-recursive mutex; holding it across that call would deadlock.
    std::lock_guard lock(state().mutex);
    if (auto it = state().cache.find(path); it != state().cache.end()) return it->second;
  }
  std::string file = std::string(path) + ".json";
  std::optional<std::string> text = ReadText(file);
  if (!text) return std::nullopt;
  // With exceptions off, a syntax error comes back as a discarded value. Failures are not cached,
  // so a later call reads the file again.
  nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded()) {
    Debug::LogError("Resources: malformed JSON in '" + file + "'");
    return std::nullopt;
  }
  std::lock_guard lock(state().mutex);
  // Another thread may have loaded the same path meanwhile; emplace then keeps the entry already
  // there.
  state().cache.emplace(std::string(path), json);
  return json;
}

const Prefab* Resources::LoadTemplate(std::string_view name) {
  World* w = World::TryCurrent();
  return w ? w->FindTemplate(name) : nullptr;
}

void Resources::ClearCache() {
  std::lock_guard lock(state().mutex);
  state().cache.clear();
}

}  // namespace engine
