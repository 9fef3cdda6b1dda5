// A timed script of what a player does, for tests and for reproducing a player's report. JSON: a list of
// entries, each with its time "t" in seconds since the script began, in time order:
//   [{"t":1.0,"click":"MainMenu/Buttons/BtnPlay"}, {"t":1.5,"tap":[640,360]}, {"t":2,"key":"Escape"},
//    {"t":3,"autopilot":true}, {"t":3,"language":"fr"}, {"t":4,"screenshot":"home.png"},
//    {"t":5,"throttle":1,"boost":true}]
// An entry names at most one interface action; the driving fields of engine::InputScript (throttle,
// steer, brake, boost, enterExit, pause) ride along on any entry and are replayed by the input system.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/input/InputScript.h"
#include "engine/input/KeyCode.h"
#include "engine/math/Vector.h"

namespace app {

class InterfaceScript {
 public:
  /// Presses the widget at this path in the scene (the first part an object's name, then the names
  /// below it) through the hit test a touch uses.
  struct Click {
    std::string path;
  };
  /// A touch down and up at this point, in screen pixels from the top left.
  struct Tap {
    engine::Vector2 point;
  };
  /// A key pressed and let go the next frame.
  struct Key {
    engine::KeyCode key;
  };
  /// Switches the autopilot of the level in play on or off.
  struct Autopilot {
    bool on;
  };
  /// Changes the interface's language (a code or a name the localisation knows).
  struct Language {
    std::string language;
  };
  /// Writes a PNG of the screen as drawn at the end of the frame to this path.
  struct Screenshot {
    std::string file;
  };
  using Action = std::variant<Click, Tap, Key, Autopilot, Language, Screenshot>;

  struct Entry {
    /// Its place in the file, for error lines.
    std::size_t index = 0;
    std::int64_t ticks = 0;
    Action action;
  };

  /// Parses the JSON form; nullopt, logged as "InterfaceScript: …" with the entry and the reason, for
  /// text that is no JSON list, unknown fields or action names, values of the wrong type, two actions
  /// in one entry, or times that go backwards.
  static std::optional<InterfaceScript> Parse(std::string_view json);
  static std::optional<InterfaceScript> LoadFile(const std::filesystem::path& path);

  /// The interface actions in time order.
  const std::vector<Entry>& entries() const { return entries_; }
  /// The driving part, entry for entry.
  const engine::InputScript& driving() const { return driving_; }
  /// The time of the last entry, driving ones included.
  std::int64_t endTicks() const { return endTicks_; }
  /// Whether an entry writes a screenshot, so the run must draw pixels.
  bool takesPictures() const;

 private:
  explicit InterfaceScript(engine::InputScript driving) : driving_(std::move(driving)) {}

  std::vector<Entry> entries_;
  engine::InputScript driving_;
  std::int64_t endTicks_ = 0;
};

}  // namespace app
