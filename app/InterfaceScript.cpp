/*
 * Turns a JSON script into two timed parts: interface actions, kept as typed entries, and driving
 * fields, passed on to engine::InputScript. Parse splits the entries in one pass, then has the
 * input system parse the driving half, which also checks the times. One bad entry refuses the
 * whole script with nullopt and a logged reason.
 */
#include "app/InterfaceScript.h"

#include <array>
#include <fstream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "app/KeyNames.h"
#include "engine/app/Time.h"
#include "engine/log/Debug.h"

namespace app {
namespace {

using nlohmann::json;

// A name missing here falls through to ReadAction and is refused as unknown, so a further driving
// field has to be listed too.
constexpr std::array<std::string_view, 6> kDrivingFields{"throttle", "steer",     "brake",
                                                         "boost",    "enterExit", "pause"};

bool IsDrivingField(std::string_view key) {
  for (std::string_view field : kDrivingFields)
    if (key == field) return true;
  return false;
}

/// Reads the interface action `key` with `value`; answers why it is unusable, or nothing.
std::string ReadAction(const std::string& key, const json& value,
                       std::optional<InterfaceScript::Action>& out) {
  // The returned reasons continue the caller's line, as in: InterfaceScript: entry 3 "autopilot"
  // must be true or false. out is set only on success.
  const std::string field = "\"" + key + "\"";
  if (key == "click" || key == "language" || key == "screenshot") {
    if (!value.is_string() || value.get<std::string>().empty()) return field + " needs a non-empty text";
    const std::string text = value.get<std::string>();
    if (key == "click") out = InterfaceScript::Click{text};
    if (key == "language") out = InterfaceScript::Language{text};
    if (key == "screenshot") out = InterfaceScript::Screenshot{text};
    return {};
  }
  if (key == "tap") {
    if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number())
      return field + " needs a point [x, y] in screen pixels";
    out = InterfaceScript::Tap{{value[0].get<float>(), value[1].get<float>()}};
    return {};
  }
  if (key == "key") {
    const std::optional<engine::KeyCode> code =
        value.is_string() ? KeyFromName(value.get<std::string>()) : std::nullopt;
    if (!code)
      return field + " needs a key name (\"Escape\", \"Return\", \"UpArrow\", \"A\", \"Alpha1\", \"F5\")";
    out = InterfaceScript::Key{*code};
    return {};
  }
  if (key == "autopilot") {
    if (!value.is_boolean()) return field + " must be true or false";
    out = InterfaceScript::Autopilot{value.get<bool>()};
    return {};
  }
  return "has an unknown field " + field;
}

}  // namespace

std::optional<InterfaceScript> InterfaceScript::Parse(std::string_view text) {
  json root;
  // Every parser error, not only parse_error: a number beyond a double is an out_of_range.
  try {
    root = json::parse(text);
  } catch (const json::exception& e) {
    engine::Debug::LogError(std::string("InterfaceScript: the script is not JSON: ") + e.what());
    return std::nullopt;
  }
  if (!root.is_array()) {
    engine::Debug::LogError("InterfaceScript: expected a JSON list of entries");
    return std::nullopt;
  }
  // The driving fields go to the input system's script, one entry for each entry here, so its error
  // lines name the same entries.
  json driving = json::array();
  std::vector<Entry> entries;
  for (std::size_t i = 0; i < root.size(); ++i) {
    const json& item = root[i];
    json drivingEntry = json::object();
    std::optional<Action> action;
    std::string reason;
    if (item.is_object()) {
      for (const auto& [key, value] : item.items()) {
        if (key == "t" || IsDrivingField(key)) {
          drivingEntry[key] = value;
        } else if (action) {
          // json objects iterate in key order, not file order, so an entry written with tap before
          // click reads click first and the error names tap.
          reason = "names more than one action (\"" + key + "\" too)";
        } else {
          reason = ReadAction(key, value, action);
        }
        if (!reason.empty()) break;
      }
    }
    if (!reason.empty()) {
      engine::Debug::LogError("InterfaceScript: entry " + std::to_string(i) + " " + reason);
      return std::nullopt;
    }
    // Something that is not an object goes over unchanged, so the driving parser judges it instead
    // of seeing an empty entry.
    driving.push_back(item.is_object() ? drivingEntry : item);
    // A purely driving entry adds nothing here, so index can run ahead of the position: with
    // actions in entries 0 and 2, entries[1].index is 2.
    if (action) {
      // The driving script checks the time below; it is read here only once it checks out.
      const bool timed = item.contains("t") && item["t"].is_number();
      entries.push_back({i, timed ? engine::TimeState::ToTicks(item["t"].get<double>()) : 0, *action});
    }
  }
  std::optional<engine::InputScript> drivingScript = engine::InputScript::Parse(driving.dump());
  if (!drivingScript) {
    engine::Debug::LogError("InterfaceScript: the script does not read (the entry above)");
    return std::nullopt;
  }
  InterfaceScript script(std::move(*drivingScript));
  script.entries_ = std::move(entries);
  // Reads "t" unchecked, so it must stay after the driving parse has passed. The last entry is the
  // latest because times do not go backwards; an empty list keeps 0.
  if (!root.empty()) script.endTicks_ = engine::TimeState::ToTicks(root.back()["t"].get<double>());
  return script;
}

std::optional<InterfaceScript> InterfaceScript::LoadFile(const std::filesystem::path& path) {
  // Binary mode hands the bytes to Parse unaltered.
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    engine::Debug::LogError("InterfaceScript: cannot read '" + path.string() + "'");
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str());
}

// RunGame asks before it moves the script into the player, as the answer helps choose between an
// offscreen and a null backend for a headless run.
bool InterfaceScript::takesPictures() const {
  for (const Entry& entry : entries_)
    if (std::holds_alternative<Screenshot>(entry.action)) return true;
  return false;
}

}  // namespace app
