/*
 * Puts typed access over one shared JsonStore. Setters pass through a compare-then-assign step
 * that tells the store whether anything changed, and getters through a kind check and a
 * conversion, answering the default when either fails. The callbacks run while the store holds its
 * non-recursive mutex, so none of them may call back into the store.
 */
#include "engine/storage/Prefs.h"

#include <optional>

#include "engine/storage/JsonStore.h"
#include "engine/storage/Record.h"

namespace engine {
namespace {

using Json = nlohmann::json;
using IsKind = bool (Json::*)() const noexcept;

// A key holds one kind of value: a lookup of another kind, or of a value out of range, finds nothing.
template <class T>
std::optional<T> Find(const std::string& key, IsKind isKind, JsonStore& store) {
  return store.Read([&](const Json& root) -> std::optional<T> {
    auto it = root.find(key);
    if (it == root.end() || !((*it).*isKind)()) return std::nullopt;
    T value{};
    try {
      record::ReadValue(*it, value);
    } catch (const RecordError&) {
      return std::nullopt;
    }
    return value;
  });
}

void Set(const std::string& key, Json value, JsonStore& store) {
  store.Change([&](Json& root) {
    // A missing key becomes null here, which equals no int, float or string, so its first value
    // counts as a change.
    Json& slot = root[key];
    if (slot == value) return false;
    slot = std::move(value);
    return true;
  });
}

}  // namespace

JsonStore& Prefs::Store() {
  static JsonStore store("Prefs", "prefs.json");
  return store;
}

void Prefs::Open(const std::filesystem::path& path) {
  Store().Open(path);
}
void Prefs::Close() {
  Store().Close();
}

void Prefs::SetInt(const std::string& key, int value) {
  Set(key, value, Store());
}
int Prefs::GetInt(const std::string& key, int defaultValue) {
  // Accepts signed and unsigned integers alike: nlohmann parses 5 from a file as unsigned, while
  // SetInt stores it signed.
  return Find<int>(key, &Json::is_number_integer, Store()).value_or(defaultValue);
}

void Prefs::SetFloat(const std::string& key, float value) {
  Set(key, value, Store());
}
float Prefs::GetFloat(const std::string& key, float defaultValue) {
  return Find<float>(key, &Json::is_number_float, Store()).value_or(defaultValue);
}

void Prefs::SetString(const std::string& key, const std::string& value) {
  Set(key, value, Store());
}
std::string Prefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Find<std::string>(key, &Json::is_string, Store()).value_or(defaultValue);
}

bool Prefs::HasKey(const std::string& key) {
  // A value of whatever kind counts, so this can be true while a getter of another kind answers
  // its default.
  return Store().Read([&](const Json& root) { return root.contains(key); });
}

void Prefs::DeleteKey(const std::string& key) {
  // The erase by key answers 0 or 1, so deleting a missing key does not mark the store unsaved.
  Store().Change([&](Json& root) { return root.erase(key) > 0; });
}

void Prefs::DeleteAll() {
  Store().Change([](Json& root) {
    if (root.empty()) return false;
    root = Json::object();
    return true;
  });
}

bool Prefs::Save() {
  return Store().Save();
}

}  // namespace engine
