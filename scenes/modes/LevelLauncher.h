// Opens a ramp level the way the level selection does: the level is recorded as the current one, the
// loading overlay shows, the mode scene loads and the scene loader adds the level scene on top; on
// success the overlay hides and the session's mode becomes Dodi Dere.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace scenes {

/// Where a level scene is played: its mode scene and the numbers the progress records for it.
struct LevelAddress {
  std::string modeScene;
  /// The season of an "SS<s>_LV<l>" level; none for the plain list ("LV_<l>").
  std::optional<int> season;
  int level = 0;
};

/// The address of "SS0_LV3" or "LV_4"; none for any other name.
std::optional<LevelAddress> AddressOf(std::string_view sceneName);

/// Starts opening `sceneName`; false (logged) for a name that is no ramp level. `done(success)` runs when
/// the scene loader has called back.
bool StartLevel(std::string_view sceneName, std::function<void(bool success)> done = nullptr);

}  // namespace scenes
