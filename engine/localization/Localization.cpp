/*
 * Loads every language table from the assets folder into one shared State and answers lookups from
 * it. Public calls reach that state through Loaded, which reads the tables on first use or when
 * the assets root has changed, then tries to keep the previous language. Resolve turns a code or
 * display name into a table key, and SetLanguage and IsAvailable build on it. Get searches the
 * current table, then English, and finally returns the key itself.
 */
#include "engine/localization/Localization.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <map>
#include <optional>
#include <set>

#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/ui/JsonAsset.h"

namespace engine {
namespace {

struct Table {
  std::string name;
  bool enabled = true;
  std::map<std::string, std::string, std::less<>> strings;
};

// Tables are keyed by lower-case code, and `current` holds such a code, though a table for it may
// not exist.
struct State {
  std::filesystem::path root;
  bool loaded = false;
  std::map<std::string, Table, std::less<>> tables;
  std::string current{Localization::kFallbackLanguage};
  // Ids of the gaps already logged; cleared on each load, so a gap that remains is logged again.
  std::set<std::string, std::less<>> reported;
};

State& state() {
  static State s;
  return s;
}

// Taking unsigned char matters because std::tolower is undefined for negative values, which bytes
// of UTF-8 text can have as plain char.
std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Returns nullopt when the file cannot be used as a whole, whereas a single non-string entry is
// logged and skipped and the rest are kept.
std::optional<Table> ReadTable(const std::string& code) {
  std::string file = "localization/" + code + ".json";
  std::optional<nlohmann::json> json = ui::JsonAsset::Read(file, "Localization");
  if (!json) return std::nullopt;
  auto strings = json->is_object() ? json->find("strings") : json->end();
  if (!json->is_object() || strings == json->end() || !strings->is_object()) {
    Debug::LogError("Localization: " + file +
                    ": expected an object with a \"strings\" object; language skipped");
    return std::nullopt;
  }
  Table t;
  auto name = json->find("name");
  t.name = name != json->end() && name->is_string() ? name->get<std::string>() : code;
  auto enabled = json->find("enabled");
  // Only an explicit boolean false disables a language; a missing or non-boolean value leaves it
  // enabled.
  t.enabled = enabled == json->end() || !enabled->is_boolean() || enabled->get<bool>();
  for (const auto& [key, value] : strings->items()) {
    if (value.is_string()) {
      t.strings.emplace(key, value.get<std::string>());
    } else {
      Debug::LogError("Localization: " + file + ": key '" + key + "' is not a string; skipped");
    }
  }
  return t;
}

void Load(State& s) {
  s.root = Resources::AssetsRoot();
  s.loaded = true;
  s.tables.clear();
  s.reported.clear();
  // With an error code, a folder that cannot be opened yields an empty loop and the log line below
  // instead of an exception.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(s.root / "localization", ec)) {
    if (entry.path().extension() != ".json") continue;
    std::string code = entry.path().stem().string();
    if (std::optional<Table> t = ReadTable(code)) s.tables.emplace(Lower(code), std::move(*t));
  }
  if (ec) Debug::LogError("Localization: no localization folder in '" + s.root.string() + "'");
}

State& Loaded() {
  State& s = state();
  if (!s.loaded || s.root != Resources::AssetsRoot()) {
    std::string previous = s.current;
    Load(s);
    // English is set first and stays unless the previous language still resolves.
    s.current = std::string(Localization::kFallbackLanguage);
    // Resolve calls Loaded again; this does not recurse further because Load has already set
    // `loaded` and `root`.
    if (std::string code = Localization::Resolve(previous); !code.empty()) s.current = code;
  }
  return s;
}

// Null when the current code has no table, for example when there is no English file.
const Table* Current(State& s) {
  auto it = s.tables.find(s.current);
  return it == s.tables.end() ? nullptr : &it->second;
}

void ReportOnce(State& s, std::string id, std::string_view message) {
  if (s.reported.insert(std::move(id)).second) Debug::LogWarning(message);
}

}  // namespace

void Localization::Reload() {
  state().loaded = false;
  std::string before = state().current;
  Loaded();
  // Compares codes, so new texts for an unchanged language do not raise the event.
  if (state().current != before) onLanguageChanged().Invoke();
}

std::vector<std::string> Localization::languages() {
  std::vector<std::string> out;
  for (const auto& [code, table] : Loaded().tables) {
    if (table.enabled) out.push_back(code);
  }
  return out;
}

// Tries the exact code, then display names, then the part before the first '-' or '_'. With only
// "fr" loaded, "fr-CA" is lowered to "fr-ca", matches neither code nor name, and is cut to "fr".
std::string Localization::Resolve(std::string_view language) {
  State& s = Loaded();
  std::string wanted = Lower(language);
  auto usable = [&](const std::string& code) {
    auto it = s.tables.find(code);
    return it != s.tables.end() && it->second.enabled;
  };
  if (usable(wanted)) return wanted;
  // Tables are walked in code order, so the lowest code wins if two share a name.
  for (const auto& [code, table] : s.tables) {
    if (table.enabled && Lower(table.name) == wanted) return code;
  }
  std::size_t cut = wanted.find_first_of("-_");
  if (cut != std::string::npos && usable(wanted.substr(0, cut))) return wanted.substr(0, cut);
  return {};
}

bool Localization::IsAvailable(std::string_view language) {
  return !Resolve(language).empty();
}

std::string Localization::currentLanguage() {
  return Loaded().current;
}

std::string Localization::currentLanguageName() {
  State& s = Loaded();
  const Table* t = Current(s);
  return t ? t->name : s.current;
}

bool Localization::SetLanguage(std::string_view language) {
  std::string code = Resolve(language);
  if (code.empty()) {
    Debug::LogWarning("Localization: language '" + std::string(language) + "' is not available");
    return false;
  }
  State& s = Loaded();
  if (code == s.current) return true;
  // Set before the event is raised, so listeners that call Get already read the new language.
  s.current = code;
  onLanguageChanged().Invoke();
  return true;
}

std::string Localization::Get(std::string_view key) {
  State& s = Loaded();
  if (const Table* t = Current(s)) {
    if (auto it = t->strings.find(key); it != t->strings.end()) return it->second;
  }
  auto english = s.tables.find(kFallbackLanguage);
  // When English is current its table has just been searched, so the second lookup is skipped.
  if (english != s.tables.end() && s.current != kFallbackLanguage) {
    if (auto it = english->second.strings.find(key); it != english->second.strings.end()) {
      // The id includes the language, so the same key is reported once for each language lacking
      // it.
      ReportOnce(
          s, s.current + "\n" + std::string(key),
          "Localization: '" + std::string(key) + "' has no '" + s.current + "' text; English is shown");
      return it->second;
    }
  }
  ReportOnce(s, std::string(key), "Localization: no text for '" + std::string(key) + "'; the key is shown");
  return std::string(key);
}

Event<>& Localization::onLanguageChanged() {
  static Event<> changed;
  return changed;
}

}  // namespace engine
