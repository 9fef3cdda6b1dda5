// Where the result, revive and pause screens lead: the menu, the level just played again, or another
// jump level, each behind the loading overlay. Each sets the time scale back to 1 first, so a load from a
// paused game never runs frozen. A failed level load leaves the overlay up.
#pragma once

#include <cstdint>
#include <functional>

namespace Base::Brimwood {

/// The overlay with value 1, then "MainMenu".
void LoadMenu();
/// The current ramp level again: "RampGamePlay" and SS<season>_LV<level>, or, for the plain level list,
/// "GamePlay" and LV_<level>.
void ReloadRampLevel();
/// A level of the plain level list: "GamePlay" and LV_<level>.
void LoadPlainLevel(std::int32_t level);
/// "JumpGamePlay" and JUMP_LV<level>; `onLoaded` runs once the level scene is in.
void LoadJumpLevel(std::int32_t level, std::function<void()> onLoaded = {});
/// The player's current jump level.
std::int32_t CurrentJumpLevel();
/// The jump level after the current one, the first after the last.
std::int32_t NextJumpLevel();
/// Loads NextJumpLevel() and, once it is in, makes it the current jump level.
void LoadNextJumpLevel();

}  // namespace Base::Brimwood
