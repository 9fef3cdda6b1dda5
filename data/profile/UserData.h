// The player profile of the data manager: the framework part plus wins, completions, the skill rating with
// its streaks, and the player level. Distinct from the user progress Base::Brimwood::UserData.
#pragma once

#include <cstdint>

#include "data/items/LevelData.h"
#include "data/profile/UserDataBase.h"

namespace Base {

struct UserData : UserDataBase {
  std::int32_t totalWin = 0;
  std::int32_t totalComplete = 0;
  bool _isFirstTime = true;
  float _levelPoint = 0.5f;
  float _winPoint = 0.1f;
  float _losePoint = -1;
  std::int32_t _winStreak = 0;
  std::int32_t _loseStreak = 0;
  LevelData levelData{
      ._process = 0, ._level = 1, .levelMax = 10, .processBase = 1000, .processStep = 0, .processScale = 2};
  /// Carried in the record; no operation uses it.
  float shield = 0;
  /// Carried in the record; no operation uses it.
  std::int32_t nitro = 0;

  bool isFirstTime() const { return _isFirstTime; }
  void isFirstTime(bool value) { _isFirstTime = value; }
  float levelPoint() const { return _levelPoint; }
  /// Stores max(0, value); NaN and infinities store 0.
  void levelPoint(float value);
  /// 0 or less, NaN or an infinity reads (and is stored) as 0.1.
  float winPoint();
  /// 0 or more, NaN or an infinity reads (and is stored) as -1.
  float losePoint();
  std::int32_t winStreak() const { return _winStreak; }
  /// A positive streak ends the losing one.
  void winStreak(std::int32_t value);
  std::int32_t loseStreak() const { return _loseStreak; }
  /// A positive streak ends the winning one.
  void loseStreak(std::int32_t value);
  /// Moves the rating by both streaks, never below 0, and logs it.
  void SetLevelPoint();
};
STUNTLINE_RECORD_DERIVED(UserData, UserDataBase, "UserData", totalWin, totalComplete, _isFirstTime,
                         _levelPoint, _winPoint, _losePoint, _winStreak, _loseStreak, levelData, shield,
                         nitro)

}  // namespace Base
