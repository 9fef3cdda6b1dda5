/*
 * Turns a JSON list into entries in time order and replays them against a tick count. Parse checks
 * each item through ReadEntry and rejects the whole script at the first bad one; LoadFile only
 * supplies the text. Advance moves a cursor forward and folds due entries into held_, so a script
 * that has advanced cannot rewind.
 */
#include "engine/input/InputScript.h"

#include <fstream>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/app/Time.h"
#include "engine/log/Debug.h"

namespace engine {
namespace {

using nlohmann::json;

/// Far beyond any run, and small enough to count in clock ticks.
constexpr double kLatestSeconds = 1e7;

std::optional<float> Axis(const json& value, float low) {
  if (!value.is_number()) return std::nullopt;
  // Checked as a double before narrowing, so 1.00000001 is rejected although it would round to 1
  // as a float.
  double v = value.get<double>();
  if (v < low || v > 1) return std::nullopt;
  return static_cast<float>(v);
}

}  // namespace

std::string InputScript::ReadEntry(const json& item, Entry& entry) {
  if (!item.is_object()) return "is not an object";
  // contains must come first, since operator[] on a const json requires the key to exist. The
  // range is settled before ToTicks converts the value.
  if (!item.contains("t") || !item["t"].is_number() || !(item["t"].get<double>() >= 0) ||
      item["t"].get<double>() > kLatestSeconds) {
    return "needs a time \"t\" from 0 to 10000000 seconds";
  }
  entry.ticks = TimeState::ToTicks(item["t"].get<double>());
  for (const auto& [key, value] : item.items()) {
    if (key == "t") continue;
    if (key == "throttle" || key == "steer" || key == "brake") {
      // Only the brake has no negative side; throttle and steer go down to −1.
      std::optional<float> v = Axis(value, key == "brake" ? 0.0f : -1.0f);
      if (!v) return "\"" + key + "\" is out of range";
      (key == "throttle" ? entry.throttle : key == "steer" ? entry.steer : entry.brake) = v;
    } else if (key == "boost" || key == "enterExit" || key == "pause") {
      if (!value.is_boolean()) return "\"" + key + "\" must be true or false";
      if (key == "boost") {
        entry.boost = value.get<bool>();
      } else {
        (key == "enterExit" ? entry.enterExit : entry.pause) = value.get<bool>();
      }
    } else {
      return "has an unknown field \"" + key + "\"";
    }
  }
  return {};
}

std::optional<InputScript> InputScript::Parse(std::string_view text) {
  // The false argument turns off exceptions; malformed text comes back as a discarded value
  // instead.
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_array()) {
    Debug::LogError("InputScript: expected a JSON list of entries");
    return std::nullopt;
  }
  InputScript script;
  for (std::size_t i = 0; i < root.size(); ++i) {
    Entry entry;
    std::string reason = ReadEntry(root[i], entry);
    // Compared in ticks, and equal times are allowed. Advance relies on this order to stop at the
    // first entry that is not yet due.
    if (reason.empty() && !script.entries_.empty() && entry.ticks < script.entries_.back().ticks) {
      reason = "goes back in time";
    }
    if (!reason.empty()) {
      Debug::LogError("InputScript: entry " + std::to_string(i) + " " + reason);
      return std::nullopt;
    }
    script.entries_.push_back(entry);
  }
  return script;
}

std::optional<InputScript> InputScript::LoadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Debug::LogError("InputScript: cannot read '" + path.string() + "'");
    return std::nullopt;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str());
}

DrivingInput InputScript::Advance(std::int64_t elapsedTicks) {
  // Presses are cleared on each call, while axes and boost carry over, even past the last entry.
  held_.enterExit = held_.pause = false;
  // One long frame can take in several entries. If entries at 1.0 s and 1.01 s both fall due, the
  // later throttle wins, but a press named by either is kept.
  for (; next_ < entries_.size() && entries_[next_].ticks <= elapsedTicks; ++next_) {
    const Entry& e = entries_[next_];
    held_.throttle = e.throttle.value_or(held_.throttle);
    held_.steer = e.steer.value_or(held_.steer);
    held_.brake = e.brake.value_or(held_.brake);
    held_.boost = e.boost.value_or(held_.boost);
    held_.enterExit |= e.enterExit;
    held_.pause |= e.pause;
  }
  return held_;
}

}  // namespace engine
