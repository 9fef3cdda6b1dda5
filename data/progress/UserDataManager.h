// The user progress store: owns the saved UserData record, loads it once when created and writes the whole
// record under "user_data" after nearly every change. Unlock prices come from the catalogue.
//
// Saving: every setter and update saves at once, except SetCarWheel and SetCurrentRampSeason (memory only);
// getters save nothing except GetCarColor when it settles an empty colour.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/LazySingleton.h"
#include "data/catalogue/BaseItemData.h"
#include "data/catalogue/ModeData.h"
#include "data/progress/UnlockCounter.h"
#include "data/progress/UserData.h"
#include "engine/event/Event.h"

namespace Base::Brimwood {

class UserDataManager : public LazySingleton<UserDataManager> {
 public:
  static constexpr std::string_view kTypeName = "UserDataManager";

  UserData _userData;
  /// (old balance, new balance), after every coin change.
  static inline engine::Event<std::int32_t, std::int32_t> OnCoinChanged;
  /// Where the store's start sends its request for the menu scene; unset, the scene manager loads it. Set by
  /// tests that make the store without the menus.
  static inline std::function<void(std::string_view)> loadScene;

  void Awake() override;
  /// Asks for the menu scene.
  void Start() override;

  /// The stored record, else its `.bak` copy, else a fresh record; then saves at once. A damaged file is kept
  /// beside it as `.corrupt-<time>` and never replaces the good `.bak`.
  void LoadData();
  /// Writes the whole record; a failure is logged and the record stays for the next save.
  void SaveData();

  std::int32_t GetUserCoin() const { return _userData.coin; }
  bool IsEnoughCoin(std::int32_t value) const { return _userData.coin >= value; }
  /// Adds `value` (negative to spend; no floor) and raises OnCoinChanged.
  void UpdateUserCoin(std::int32_t value);

  std::int32_t GetHighestLevel() const { return _userData.highestLevel; }
  void SetHighestLevel(std::int32_t levelIndex);
  std::int32_t GetCurrentLevel() const { return _userData.currentLevel; }
  void SetCurrentLevel(std::int32_t levelIndex);
  bool IsLevelUnlocked(std::int32_t levelID) const { return _userData.highestLevel >= levelID; }

  /// The car or character record with that id; nullptr for other types or when absent.
  UserItemBaseData* GetUserItemData(ItemType type, std::int32_t id);
  /// True only for a car or character whose record exists and is unlocked.
  bool IsItemUnlocked(const BaseItemData& itemData);
  bool IsItemSelected(const BaseItemData& itemData) const;
  std::int32_t GetCurrentCar() const { return _userData.currentCar; }
  void SetCurrentCar(std::int32_t carID);
  std::int32_t GetCurrentCharacter() const { return _userData.currentCharacter; }
  void SetCurrentCharacter(std::int32_t charID);
  /// The unlock counter rule on the car or character list with the item's price.
  void UpdateUserItemCurrentUnlockAmount(const BaseItemData& item, std::int32_t value);
  /// Grants a car or character outright, reusing its record when there is one.
  void SetUserItemUnlock(const BaseItemData& item);

  /// "" for a car that is not owned; else its colour.
  std::string GetCarColor(const BaseItemData& item);
  /// Paints an owned car "#" + `hexColor` (six hexadecimal digits); anything else changes nothing.
  void SetCarColor(const BaseItemData& item, const std::string& hexColor);

  UserWheelData* GetWheelByCar(const BaseItemData& carGameData, std::int32_t wheelID);
  bool IsWheelUnlocked(const BaseItemData& carGameData, std::int32_t wheelID);
  bool IsWheelSelected(const BaseItemData& carGameData, std::int32_t wheelID);
  /// The unlock counter rule on the car's wheels with the wheel's price; nothing without a car record.
  void UpdateWheelCurrentUnlockAmount(const BaseItemData& carGameData, std::int32_t wheelID,
                                      std::int32_t value);
  /// The car's mounted wheel; 0 without a car record.
  std::int32_t GetCarWheelID(std::int32_t carID);
  /// Mounts `wheelID` (-1 while the car is locked); memory only.
  void SetCarWheel(std::int32_t carID, std::int32_t wheelID);

  bool IsGameModeUnlocked(ModeData::ModeType modeType) const;
  void UpdateGameModeCurrentUnlockAmount(ModeData::ModeType modeType, std::int32_t value);

  /// Memory only; the next saving operation writes it.
  void SetCurrentRampSeason(std::int32_t seasonID) { _userData.currentRampSeason = seasonID; }
  std::int32_t GetCurrentRampSeason() const { return _userData.currentRampSeason; }
  UserRampSeasonData* GetUserRampSeason(std::int32_t seasonID);
  /// The last season record; nullptr only for a record whose list was emptied by hand.
  UserRampSeasonData* GetUserLastestRampSeason();
  bool IsRampSeasonUnlocked(std::int32_t seasonID);
  void UpdateUserRampSeasonUnlockAmount(std::int32_t seasonID, std::int32_t value);
  /// The season's stars held to 0 to 5 per catalogue level, whatever the save holds.
  std::int32_t GetUserRampSeasonTotalStar(std::int32_t seasonID);
  std::int32_t GetTotalAllRampSeasonStar();
  /// Adds `amout` to the season's stars when it has a record; saves either way.
  void UpdateUserRampSeasonTotalStar(std::int32_t seasonID, std::int32_t amout);
  /// The level's best result, its stars first brought into their ranges.
  UserLevelData* GetUserRampLevelData(std::int32_t seasonID, std::int32_t levelID);
  bool IsLevelUnlocked(std::int32_t seasonID, std::int32_t levelID);
  /// Records a finished run: per mission slot the best star ever stored is kept, also for slots a shorter
  /// run lacks, and only gains over it reach the season's stars, so replays never add more than the level
  /// can give.
  void UpdateUserRampLevelData(std::int32_t seasonID, std::int32_t levelID, const UserLevelData& data);
  // The season accessors below answer 0 and change nothing for a season without a record.
  std::int32_t GetHighestRampSeasonLevel(std::int32_t seasonID);
  void SetHighestRampSeasonLevel(std::int32_t seasonID, std::int32_t levelID);
  std::int32_t GetCurrentRampSeasonLevel(std::int32_t seasonID);
  void SetCurrentRampSeasonLevel(std::int32_t seasonID, std::int32_t levelID);

  std::int32_t GetHighestJumpModeLevel() const { return _userData.jumpMode.highestLevel; }
  void SetHighestJumpModeLevel(std::int32_t levelID);
  std::int32_t GetCurrenJumpModeLevel() const { return _userData.jumpMode.currentLevel; }
  void SetCurrentJumpModeLevel(std::int32_t levelID);
  bool IsLevelJumpUnlocked(std::int32_t levelID) const { return _userData.jumpMode.highestLevel >= levelID; }

 private:
  UserCarData* FindCar(std::int32_t carID);
};

}  // namespace Base::Brimwood
