// The remote-configurable game settings with their built-in defaults. A guarded read that finds an
// out-of-range stored value writes the replacement back, so the next save stores the corrected value; a
// guarded write stores only values above 0.
#pragma once

#include <cstdint>
#include <string>

#include "engine/storage/Record.h"

namespace Base {

// Keeps the settings as public fields and gives many of them an overloaded accessor: no argument
// reads, one argument writes. Some accessors pass the value straight through, while the guarded
// ones, defined in the .cpp, check it on reading and in some cases on writing too. Code that
// assigns a field directly skips the write check, and a bad value then stays until the matching
// guarded getter runs.
struct GameConfigBase {
  std::int32_t bundleVersion = 999999999;
  bool FTUE_Play = true;
  std::string _FTUE_Character = "masarati";
  bool _FTUE_CharacterSelect = false;
  std::string _FTUE_Level;
  std::string _FTUE_LevelVariant;
  // The four time settings have plain accessors, so a value is returned exactly as it was stored.
  float _timePlayToShowAd = 15;
  float _timePlayToShowAdReduce = 15;
  float _timeToWaitOpenAd = 8.6f;
  float _timePlayToShowOpenAd = 15;
  std::int32_t _adShowFromLevel = 0;
  bool _adInterOnStart = true;
  bool _adInterOnComplete = true;
  std::int32_t adShowInterFTUE = 1;
  bool adUseBackup = false;
  bool adUseBackupRewardInter = false;
  bool adUseBackupBannerInter = false;
  bool adUseOpenBackup = false;
  bool adUseNative = false;
  bool adUseInPlay = false;
  bool forceInterToReward = false;
  bool forceRewardToInter = false;
  // 50 holds for a fresh record only. Once the field has held 0 or less, the guarded read settles
  // on 10, not 50.
  std::int32_t _rewardLevel = 50;
  std::int32_t _rewardByAd = 500;
  // Initial value and fallback agree here, so a repaired record reads like a fresh one.
  float _rewardLevelScale = 0.05f;
  std::string adMrecOpenUnitId;
  std::string adInterOpenUnitId;
  // For the three countdown and count fields below, 0 is a valid setting; only a negative value is
  // replaced.
  std::int32_t _reviceCountDown = 5;
  std::int32_t _reviceCountMax = 3;
  std::int32_t _reviceNoThankCountDown = 2;
  std::int32_t _reviceFree = 1;
  std::int32_t _reviceType = 0;

  // Returns a reference to the field itself, so a later FTUE_Character(value) call changes what
  // the caller sees.
  const std::string& FTUE_Character() const { return _FTUE_Character; }
  void FTUE_Character(std::string value) { _FTUE_Character = std::move(value); }
  bool FTUE_CharacterSelect() const { return _FTUE_CharacterSelect; }
  void FTUE_CharacterSelect(bool value) { _FTUE_CharacterSelect = value; }
  const std::string& FTUE_Level() const { return _FTUE_Level; }
  void FTUE_Level(std::string value) { _FTUE_Level = std::move(value); }
  const std::string& FTUE_LevelVariant() const { return _FTUE_LevelVariant; }
  void FTUE_LevelVariant(std::string value) { _FTUE_LevelVariant = std::move(value); }
  float timePlayToShowAd() const { return _timePlayToShowAd; }
  void timePlayToShowAd(float value) { _timePlayToShowAd = value; }
  float timePlayToShowAdReduce() const { return _timePlayToShowAdReduce; }
  void timePlayToShowAdReduce(float value) { _timePlayToShowAdReduce = value; }
  float timeToWaitOpenAd() const { return _timeToWaitOpenAd; }
  void timeToWaitOpenAd(float value) { _timeToWaitOpenAd = value; }
  float timePlayToShowOpenAd() const { return _timePlayToShowOpenAd; }
  void timePlayToShowOpenAd(float value) { _timePlayToShowOpenAd = value; }
  /// A negative stored value reads (and is stored) as 0.
  std::int32_t adShowFromLevel();
  // Stores without a check: after adShowFromLevel(-3) the field holds -3 until the getter turns it
  // into 0.
  void adShowFromLevel(std::int32_t value) { _adShowFromLevel = value; }
  bool adInterOnStart() const { return _adInterOnStart; }
  void adInterOnStart(bool value) { _adInterOnStart = value; }
  bool adInterOnComplete() const { return _adInterOnComplete; }
  void adInterOnComplete(bool value) { _adInterOnComplete = value; }
  /// 0 or less reads as 10; writes above 0 only.
  std::int32_t rewardLevel();
  // A refused value leaves the old one in place: with 50 stored, rewardLevel(0) changes nothing
  // and reports nothing.
  void rewardLevel(std::int32_t value);
  /// 0 or less reads as 100; writes above 0 only.
  std::int32_t rewardByAd();
  void rewardByAd(std::int32_t value);
  /// 0 or less reads as 0.05; writes above 0 only.
  float rewardLevelScale();
  // NaN and infinities are dropped as well, so the scale stays usable in arithmetic.
  void rewardLevelScale(float value);
  /// Negative reads as 5.
  std::int32_t reviceCountDown();
  // Unchecked on writing: -1 is stored, and the next read replaces it with 5.
  void reviceCountDown(std::int32_t value) { _reviceCountDown = value; }
  /// Negative reads as 0.
  std::int32_t reviceCountMax();
  void reviceCountMax(std::int32_t value) { _reviceCountMax = value; }
  /// Negative reads as 2.
  std::int32_t reviceNoThankCountDown();
  void reviceNoThankCountDown(std::int32_t value) { _reviceNoThankCountDown = value; }
  std::int32_t reviceFree() const { return _reviceFree; }
  void reviceFree(std::int32_t value) { _reviceFree = value; }
  std::int32_t reviceType() const { return _reviceType; }
  void reviceType(std::int32_t value) { _reviceType = value; }
};
// The list names the fields, not the accessors, so the guards play no part in it. An out-of-range
// value is corrected only once its getter has been called.
STUNTLINE_RECORD(GameConfigBase, "GameConfigBase", bundleVersion, FTUE_Play, _FTUE_Character,
                 _FTUE_CharacterSelect, _FTUE_Level, _FTUE_LevelVariant, _timePlayToShowAd,
                 _timePlayToShowAdReduce, _timeToWaitOpenAd, _timePlayToShowOpenAd, _adShowFromLevel,
                 _adInterOnStart, _adInterOnComplete, adShowInterFTUE, adUseBackup, adUseBackupRewardInter,
                 adUseBackupBannerInter, adUseOpenBackup, adUseNative, adUseInPlay, forceInterToReward,
                 forceRewardToInter, _rewardLevel, _rewardByAd, _rewardLevelScale, adMrecOpenUnitId,
                 adInterOpenUnitId, _reviceCountDown, _reviceCountMax, _reviceNoThankCountDown, _reviceFree,
                 _reviceType)

}  // namespace Base
