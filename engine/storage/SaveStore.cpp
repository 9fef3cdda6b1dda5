/*
 * Keeps one shared store behind static calls. A deletion changes the tree in memory first and then
 * saves it, so its result reports the write and not whether the key was there.
 */
#include "engine/storage/SaveStore.h"

#include <fmt/format.h>

#include "engine/log/Debug.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

// Built on first use, which C++ makes thread-safe, so there is no static initialisation order to
// depend on.
JsonStore& SaveStore::Store() {
  static JsonStore store("SaveStore", "save.json");
  return store;
}

void SaveStore::Open(const std::filesystem::path& path) {
  Store().Open(path);
}
void SaveStore::Close() {
  Store().Close();
}

bool SaveStore::KeyExists(const std::string& key) {
  return Store().Read([&](const nlohmann::json& root) { return root.contains(key); });
}

// A removal drops the `.bak`: a key missing from the file but present in its copy reads as damage.
bool SaveStore::DeleteKey(const std::string& key) {
  Store().Change([&](nlohmann::json& root) { return root.erase(key) > 0; });
  return Store().Save(AtomicFile::Backup::Drop);
}

bool SaveStore::DeleteAll() {
  // The lambda's result tells whether the tree changed.
  Store().Change([](nlohmann::json& root) {
    if (root.empty()) return false;
    root = nlohmann::json::object();
    return true;
  });
  return Store().Save(AtomicFile::Backup::Drop);
}

void SaveStore::LogUnconverted(const std::string& key, std::string_view reason) {
  Debug::LogError(fmt::format("SaveStore: key \"{}\" does not convert: {}", key, reason));
}

}  // namespace engine
