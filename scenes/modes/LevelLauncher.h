// Opens a level the way the menus do: the level is recorded as the current one of its mode, the
// loading overlay shows, the mode scene loads and the scene loader adds the level scene on top; on
// success the overlay hides and the session's mode becomes the level's (Dodi Dere for the ramp levels,
// Car Jump, Special City).
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "data/catalogue/ModeData.h"

namespace scenes {

/// Where a level scene is played: its mode scene and the numbers the progress records for it.
struct LevelAddress {
  std::string modeScene;
  /// The season of an "SS<s>_LV<l>" level; none for the plain list ("LV_<l>") and the other modes.
  std::optional<int> season;
  int level = 0;
  Base::Brimwood::ModeData::ModeType mode = Base::Brimwood::ModeData::ModeType::DodiDere;
};

/// The address of "SS0_LV3", "LV_4", "JUMP_LV2" or "SpecialCityLevel"; none for any other name.
std::optional<LevelAddress> AddressOf(std::string_view sceneName);
/// The same; a name that is no level is logged with the forms a level name takes.
std::optional<LevelAddress> RequireLevel(std::string_view sceneName);

/// Starts opening `sceneName`; false (logged) for a name that is no level. `done(success)` runs when the
/// scene loader has called back.
bool StartLevel(std::string_view sceneName, std::function<void(bool success)> done = nullptr);

}  // namespace scenes
