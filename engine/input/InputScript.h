// Timed driving input for headless and autoplay runs, replayed by frame time so that a run is the same
// every time. JSON: [{"t":0,"throttle":1},{"t":2.5,"boost":true},{"t":4,"enterExit":true}].
// An entry takes effect in the first frame whose time (since playback began) reaches `t`. Axes and
// boost it names hold until a later entry changes them; enterExit and pause are presses that last
// that one frame.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/input/DrivingInput.h"

namespace engine {

class InputScript {
 public:
  /// Parses the JSON form; nullopt (logged with the entry and the reason) on unknown fields, values out
  /// of type or range, or times that go backwards.
  static std::optional<InputScript> Parse(std::string_view json);
  static std::optional<InputScript> LoadFile(const std::filesystem::path& path);

  /// The input of the frame at `elapsedTicks` since playback began; frames must come in time order.
  DrivingInput Advance(std::int64_t elapsedTicks);

 private:
  struct Entry {
    std::int64_t ticks = 0;
    std::optional<float> throttle, steer, brake;
    std::optional<bool> boost;
    bool enterExit = false;
    bool pause = false;
  };
  /// Reads one entry into `entry`; answers why it is unusable, or nothing.
  static std::string ReadEntry(const nlohmann::json& item, Entry& entry);

  std::vector<Entry> entries_;
  std::size_t next_ = 0;
  DrivingInput held_;
};

}  // namespace engine
