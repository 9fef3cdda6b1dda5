// Starting a level from the menus, shared by every level list: the menus go, the start interstitial is
// asked for when the game configuration wants one, and the mode scene and then its level scene load behind
// the loading overlay.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "core/UIAnim.h"
#include "data/catalogue/ModeData.h"

namespace Base::Brimwood {

struct LevelStart {
  /// Loaded first, replacing the menu ("RampGamePlay").
  std::string modeScene;
  /// Added by the scene loader once the mode scene is there ("SS0_LV3").
  std::string levelScene;
  /// Recorded on the session controller when the level scene has loaded; None records nothing.
  ModeData::ModeType mode = ModeData::ModeType::None;
  /// Run once the level scene is in, after the mode is recorded (a result screen's "next level" stores it).
  std::function<void()> onLoaded = {};
};

/// Hides `screens` (null ones are skipped), requests the "StartLevel" interstitial when `adInterOnStart`
/// is on (its result ignored), shows the loading overlay with value 3 and loads the scenes. A failed load
/// leaves the overlay up; the scene loader reports it.
void StartLevel(const LevelStart& start, std::initializer_list<UIAnim*> screens);

/// The overlay and the scene loads of StartLevel without the interstitial (the plain level list).
void LoadLevel(const LevelStart& start, std::initializer_list<UIAnim*> screens);

}  // namespace Base::Brimwood
