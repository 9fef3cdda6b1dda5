/*
 * Holds the player's progress in one in-memory record and writes it whole to the save store. Awake
 * loads the record from the store, from the backup copy or as a fresh start, and Start then opens
 * the home scene. The getters look records up by id in the lists of that record, and most changes
 * end in SaveData. Countdown unlocks go through UnlockCounter::Apply with prices from the game
 * data manager, which also supplies the limit for season stars. Pointers handed out lead into the
 * live lists, so a list that grows can invalidate them.
 */
#include "data/progress/UserDataManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <optional>

#include "core/Constant.h"
#include "core/Saturating.h"
#include "data/catalogue/GameDataManager.h"
#include "engine/log/Debug.h"
#include "engine/object/SceneManager.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/SaveStore.h"

namespace Base::Brimwood {
namespace {

const std::string kKey(Constant::USER_DATA_KEY);

// Answers a pointer into the list itself, so writes through it change the stored record; null when
// no record has the id.
template <class List>
auto* FirstById(List& list, std::int32_t id) {
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.id == id; });
  return it == list.end() ? nullptr : &*it;
}

/// The "user_data" record of a copy of the save file; none when the copy is missing or damaged too.
std::optional<UserData> ReadFromCopy(const std::filesystem::path& copy) {
  std::optional<std::string> text = engine::AtomicFile::Read(copy);
  if (!text) return std::nullopt;
  // With exceptions turned off, malformed text gives a discarded value, which the object check
  // below rejects.
  nlohmann::json root = nlohmann::json::parse(*text, nullptr, false);
  if (!root.is_object() || !root.contains(kKey)) return std::nullopt;
  UserData data;
  // The text can be valid JSON and still not fit the record's fields, so conversion needs its own
  // failure path.
  try {
    engine::record::ReadValue(root[kKey], data);
  } catch (const engine::RecordError& e) {
    engine::Debug::LogError(
        fmt::format("[UserDataManager] {} holds a damaged user_data: {}", copy.string(), e.what()));
    return std::nullopt;
  }
  return data;
}

/// For a store that answered no record: damage the bytes do not show (a record that does not convert, or no
/// record while the `.bak` holds one; the store's own removals drop the `.bak`) keeps the file aside, so the
/// next save leaves the `.bak` alone, and answers the `.bak`'s record. None for a first launch, a removed
/// record, or damage beyond the `.bak`.
std::optional<UserData> RestoreFromBackup() {
  const std::filesystem::path file = engine::SaveStore::Path();
  const std::filesystem::path backup = engine::AtomicFile::BackupPath(file);
  // The caller gets here only after the store gave no record, so a key that exists belongs to a
  // record that could not be loaded.
  const bool present = engine::SaveStore::KeyExists(kKey);
  std::optional<UserData> copy = ReadFromCopy(backup);
  if (!present && !copy) return std::nullopt;
  if (!present) {
    engine::Debug::LogError(
        fmt::format("[UserDataManager] {} holds no user_data while {} does", file.string(), backup.string()));
  }
  // This also runs when the backup has no usable record: the unreadable file is kept, and the
  // caller starts fresh.
  engine::AtomicFile::KeepDamaged(file);
  if (copy) engine::Debug::LogWarning("[UserDataManager] user_data restored from " + backup.string());
  return copy;
}

// Expects the digits without "#": "1A2b3C" passes, "#1A2B3C" fails on its length.
bool IsHexColor(const std::string& hex) {
  return hex.size() == 6 &&
         std::all_of(hex.begin(), hex.end(), [](unsigned char c) { return std::isxdigit(c); });
}

/// A season's stars held to what its levels can give. The stored value stays as it is, so a catalogue that
/// failed to load costs the player nothing.
std::int32_t HeldStars(const UserRampSeasonData& season) {
  return std::clamp(season.totalStar, 0, GameDataManager::Instance()->GetRampSeasonTotalStar(season.id));
}

}  // namespace

void UserDataManager::Awake() {
  // The base call comes first because the check below reads the instance. A component that did not
  // become the instance must not load, since loading also writes the shared save record.
  LazySingleton<UserDataManager>::Awake();
  if (instance.get() == this) LoadData();
}

void UserDataManager::Start() {
  if (loadScene) {
    loadScene(Constant::SCENE_HOME);
  } else {
    (void)engine::SceneManager::Get().LoadScene(Constant::SCENE_HOME);  // an unknown scene is logged there
  }
}

void UserDataManager::LoadData() {
  // The backup is tried before the fresh record, and both before the save below, which would
  // otherwise write starting progress over data that can still be recovered.
  std::optional<UserData> stored = engine::SaveStore::TryLoad<UserData>(kKey);
  if (!stored) stored = RestoreFromBackup();
  _userData = stored ? std::move(*stored) : UserData::Fresh();
  // Puts a fresh or restored record on file at once, without waiting for the first change.
  SaveData();
}

void UserDataManager::SaveData() {
  // A failed write leaves the change in memory. As the whole record is written each time, the next
  // successful save includes it.
  if (!engine::SaveStore::Save(kKey, _userData)) {
    engine::Debug::LogError("[UserDataManager] user_data not saved; it goes out whole with the next save");
  }
}

void UserDataManager::UpdateUserCoin(std::int32_t value) {
  // The old balance is kept for the event: 100 coins and a value of -30 raise (100, 70).
  // Subscribers run after the coin field is updated but before it is saved.
  const std::int32_t old = _userData.coin;
  _userData.coin = Saturating::Add(old, value);
  OnCoinChanged(old, _userData.coin);
  SaveData();
}

void UserDataManager::SetHighestLevel(std::int32_t levelIndex) {
  _userData.highestLevel = levelIndex;
  SaveData();
}

void UserDataManager::SetCurrentLevel(std::int32_t levelIndex) {
  _userData.currentLevel = levelIndex;
  SaveData();
}

// Covers characters and cars only. Other types answer null; wheels, for instance, are kept inside
// each car's record and are reached through GetWheelByCar.
UserItemBaseData* UserDataManager::GetUserItemData(ItemType type, std::int32_t id) {
  if (type == ItemType::Character) return FirstById(_userData.characters, id);
  if (type == ItemType::Car) return FirstById(_userData.cars, id);
  return nullptr;
}

bool UserDataManager::IsItemUnlocked(const BaseItemData& itemData) {
  const UserItemBaseData* record = GetUserItemData(itemData.itemType, itemData.id);
  // No record means nothing was ever paid towards the item or granted, so it counts as locked.
  return record != nullptr && record->isUnlocked;
}

// Compares ids only; a selected item is not checked for being unlocked.
bool UserDataManager::IsItemSelected(const BaseItemData& itemData) const {
  if (itemData.itemType == ItemType::Character) return _userData.currentCharacter == itemData.id;
  if (itemData.itemType == ItemType::Car) return _userData.currentCar == itemData.id;
  return false;
}

void UserDataManager::SetCurrentCar(std::int32_t carID) {
  _userData.currentCar = carID;
  SaveData();
}

void UserDataManager::SetCurrentCharacter(std::int32_t charID) {
  _userData.currentCharacter = charID;
  SaveData();
}

// A negative value pays towards the item. At a price of 500, a first -200 creates a locked record
// with 300 missing, and a further -300 brings it to 0 and unlocks it. The price matters only while
// no record exists.
void UserDataManager::UpdateUserItemCurrentUnlockAmount(const BaseItemData& item, std::int32_t value) {
  if (item.itemType == ItemType::Car) {
    UnlockCounter::Apply(_userData.cars, item.id, item.unlockPrice, value);
  } else if (item.itemType == ItemType::Character) {
    UnlockCounter::Apply(_userData.characters, item.id, item.unlockPrice, value);
  } else {
    return;
  }
  SaveData();
}

// Unlocks the item whatever is still missing, creating its record if needed.
void UserDataManager::SetUserItemUnlock(const BaseItemData& item) {
  auto grant = [&](auto& list) {
    auto* record = FirstById(list, item.id);
    if (record == nullptr) {
      record = &list.emplace_back();
      record->id = item.id;
    }
    // The amount has to be cleared along with the flag, because UnlockCounter::Apply derives the
    // flag from it: with 300 left over, a later payment of 100 would lock the item again.
    record->currentUnlockAmount = 0;
    record->isUnlocked = true;
  };
  if (item.itemType == ItemType::Car) {
    grant(_userData.cars);
  } else if (item.itemType == ItemType::Character) {
    grant(_userData.characters);
  } else {
    return;
  }
  SaveData();
}

std::string UserDataManager::GetCarColor(const BaseItemData& item) {
  UserCarData* car = FindCar(item.id);
  // A locked car reads as factory paint, even if its record holds a colour.
  if (car == nullptr || !car->isUnlocked) return "";
  if (car->carColor.empty()) SaveData();
  return car->carColor;
}

void UserDataManager::SetCarColor(const BaseItemData& item, const std::string& hexColor) {
  UserCarData* car = FindCar(item.id);
  if (car == nullptr || !car->isUnlocked) return;
  if (!IsHexColor(hexColor)) {
    engine::Debug::LogError("[UserDataManager] not a colour: \"" + hexColor + "\"");
    return;
  }
  // The "#" is added here, so callers pass the bare digits: "1A2B3C" is stored as "#1A2B3C".
  car->carColor = "#" + hexColor;
  SaveData();
}

// Ownership is per car, so the same wheel id can be unlocked on one car and missing on another.
// Null when either the car or the wheel has no record.
UserWheelData* UserDataManager::GetWheelByCar(const BaseItemData& carGameData, std::int32_t wheelID) {
  UserCarData* car = FindCar(carGameData.id);
  return car ? FirstById(car->wheels, wheelID) : nullptr;
}

bool UserDataManager::IsWheelUnlocked(const BaseItemData& carGameData, std::int32_t wheelID) {
  const UserWheelData* wheel = GetWheelByCar(carGameData, wheelID);
  return wheel != nullptr && wheel->isUnlocked;
}

bool UserDataManager::IsWheelSelected(const BaseItemData& carGameData, std::int32_t wheelID) {
  const UserCarData* car = FindCar(carGameData.id);
  // A locked car has no selected wheel, whatever id its record holds.
  return car != nullptr && car->isUnlocked && car->wheelID == wheelID;
}

void UserDataManager::UpdateWheelCurrentUnlockAmount(const BaseItemData& carGameData, std::int32_t wheelID,
                                                     std::int32_t value) {
  UserCarData* car = FindCar(carGameData.id);
  if (car == nullptr) return;
  // The price is used only for a wheel this car has no record of yet; after that the countdown in
  // the record decides.
  const std::int32_t price = GameDataManager::Instance()->GetItemUnlockPrice(ItemType::Wheel, wheelID);
  UnlockCounter::Apply(car->wheels, wheelID, price, value);
  SaveData();
}

std::int32_t UserDataManager::GetCarWheelID(std::int32_t carID) {
  const UserCarData* car = FindCar(carID);
  // Without a record this answers 0, the wheel a new car record starts with. A stored -1 is passed
  // on, so callers must expect it.
  return car ? car->wheelID : 0;
}

void UserDataManager::SetCarWheel(std::int32_t carID, std::int32_t wheelID) {
  UserCarData* car = FindCar(carID);
  if (car == nullptr) return;
  const BaseItemData* catalogued = GameDataManager::Instance()->GetItemData(ItemType::Car, carID);
  // The car must be both in the catalogue and unlocked in the progress; a record alone is not
  // enough, as a partly paid car has one too.
  const bool owned = catalogued != nullptr && IsItemUnlocked(*catalogued);
  car->wheelID = owned ? wheelID : -1;
}

bool UserDataManager::IsGameModeUnlocked(ModeData::ModeType modeType) const {
  // Mode records are keyed by the numeric value of the mode type, so renumbering that enum would
  // attach saved unlocks to other modes.
  auto it = std::find_if(_userData.modes.begin(), _userData.modes.end(),
                         [&](const UserModeData& m) { return m.id == static_cast<std::int32_t>(modeType); });
  return it != _userData.modes.end() && it->isUnlocked;
}

void UserDataManager::UpdateGameModeCurrentUnlockAmount(ModeData::ModeType modeType, std::int32_t value) {
  const std::int32_t price = GameDataManager::Instance()->GetGameModeUnlockPrice(modeType);
  UnlockCounter::Apply(_userData.modes, static_cast<std::int32_t>(modeType), price, value);
  SaveData();
}

UserRampSeasonData* UserDataManager::GetUserRampSeason(std::int32_t seasonID) {
  return FirstById(_userData.rampSeason, seasonID);
}

UserRampSeasonData* UserDataManager::GetUserLastestRampSeason() {
  // The last season in list order, which is the one whose record was added last, not necessarily
  // the one with the highest id.
  return _userData.rampSeason.empty() ? nullptr : &_userData.rampSeason.back();
}

bool UserDataManager::IsRampSeasonUnlocked(std::int32_t seasonID) {
  const UserRampSeasonData* season = GetUserRampSeason(seasonID);
  return season != nullptr && season->isUnlocked;
}

void UserDataManager::UpdateUserRampSeasonUnlockAmount(std::int32_t seasonID, std::int32_t value) {
  const std::int32_t price = GameDataManager::Instance()->GetRampSeasonUnlockPrice(seasonID);
  // The first payment creates the season's record, even while it stays locked, so from then on
  // GetUserLastestRampSeason can answer a locked season.
  UnlockCounter::Apply(_userData.rampSeason, seasonID, price, value);
  SaveData();
}

std::int32_t UserDataManager::GetUserRampSeasonTotalStar(std::int32_t seasonID) {
  const UserRampSeasonData* season = GetUserRampSeason(seasonID);
  // Reports the total held to the catalogue's limit, not the raw stored number.
  return season ? HeldStars(*season) : 0;
}

std::int32_t UserDataManager::GetTotalAllRampSeasonStar() {
  std::int32_t total = 0;
  for (const UserRampSeasonData& season : _userData.rampSeason) {
    total = Saturating::Add(total, GetUserRampSeasonTotalStar(season.id));
  }
  return total;
}

void UserDataManager::UpdateUserRampSeasonTotalStar(std::int32_t seasonID, std::int32_t amout) {
  if (UserRampSeasonData* season = GetUserRampSeason(seasonID)) {
    season->totalStar = Saturating::Add(HeldStars(*season), amout);
  }
  // Saves for an amount of 0 too. UpdateUserRampLevelData relies on this to store a new level
  // record or changed mission types when no star was gained.
  SaveData();
}

UserLevelData* UserDataManager::GetUserRampLevelData(std::int32_t seasonID, std::int32_t levelID) {
  UserRampSeasonData* season = GetUserRampSeason(seasonID);
  if (season == nullptr) return nullptr;
  auto it = std::find_if(season->levels.begin(), season->levels.end(),
                         [&](const UserLevelData& l) { return l.levelID == levelID; });
  if (it == season->levels.end()) return nullptr;
  // This getter corrects the stored stars in place, without saving. UpdateUserRampLevelData
  // depends on it for starting values that are in range.
  it->ClampStars();
  return &*it;
}

bool UserDataManager::IsLevelUnlocked(std::int32_t seasonID, std::int32_t levelID) {
  const UserRampSeasonData* season = GetUserRampSeason(seasonID);
  // The highest level itself is included: at 4, level 4 is open and level 5 is not.
  return season != nullptr && season->isUnlocked && season->highestLevel >= levelID;
}

// Merges a run into the level's best results and credits the season only with the improvement. A
// slot that goes from 0 to 1 star adds 1; repeating the same run adds 0.
void UserDataManager::UpdateUserRampLevelData(std::int32_t seasonID, std::int32_t levelID,
                                              const UserLevelData& data) {
  UserRampSeasonData* season = GetUserRampSeason(seasonID);
  if (season == nullptr) return;
  UserLevelData* stored = GetUserRampLevelData(seasonID, levelID);
  if (stored == nullptr) {
    stored = &season->levels.emplace_back();
    // Set here because the code below replaces the main mission only for a better star count; a
    // first run with 0 stars would otherwise leave the type unset.
    stored->mainMission.missionType = data.mainMission.missionType;
  }
  // The stored stars are in range (GetUserRampLevelData clamps them), so no gain below can overflow.
  std::int32_t gain = 0;
  // The run's stars are limited before the comparison, so an out-of-range result can neither
  // become the best nor inflate the gain.
  const int newMain = std::clamp(data.mainMission.missionStar, 0, UserLevelDataMainMission::kMostStars);
  if (newMain > stored->mainMission.missionStar) {
    gain += newMain - stored->mainMission.missionStar;
    stored->mainMission = {data.mainMission.missionType, newMain};
  }
  // A save from an older catalogue may hold another number of slots: a missing one counts as 0, and the
  // bests of slots this run lacks stay stored, so they are not counted again when the list grows back.
  if (stored->subMissions.size() < data.subMissions.size())
    stored->subMissions.resize(data.subMissions.size());
  for (std::size_t i = 0; i < data.subMissions.size(); ++i) {
    UserLevelDataSubMission& slot = stored->subMissions[i];
    const int newStar = std::clamp(data.subMissions[i].missionStar, 0, UserLevelDataSubMission::kMostStars);
    // The type follows the latest run even without a gain, while the slot's stars can only rise.
    slot.missionType = data.subMissions[i].missionType;
    if (newStar > slot.missionStar) {
      gain += newStar - slot.missionStar;
      slot.missionStar = newStar;
    }
  }
  // A record added above can be found by its level only once this id is set.
  stored->levelID = data.levelID;
  // Must come last, since its save is what writes the level changes made above.
  UpdateUserRampSeasonTotalStar(seasonID, gain);
}

std::int32_t UserDataManager::GetHighestRampSeasonLevel(std::int32_t seasonID) {
  const UserRampSeasonData* season = GetUserRampSeason(seasonID);
  return season ? season->highestLevel : 0;
}

void UserDataManager::SetHighestRampSeasonLevel(std::int32_t seasonID, std::int32_t levelID) {
  UserRampSeasonData* season = GetUserRampSeason(seasonID);
  if (season == nullptr) return;
  // Stored as given, without comparing: a lower id closes levels again, because IsLevelUnlocked
  // reads this field.
  season->highestLevel = levelID;
  SaveData();
}

std::int32_t UserDataManager::GetCurrentRampSeasonLevel(std::int32_t seasonID) {
  const UserRampSeasonData* season = GetUserRampSeason(seasonID);
  return season ? season->currentLevel : 0;
}

void UserDataManager::SetCurrentRampSeasonLevel(std::int32_t seasonID, std::int32_t levelID) {
  UserRampSeasonData* season = GetUserRampSeason(seasonID);
  if (season == nullptr) return;
  // Records only the selection; which levels are open depends on the highest level.
  season->currentLevel = levelID;
  SaveData();
}

void UserDataManager::SetHighestJumpModeLevel(std::int32_t levelID) {
  // Jump mode has a single record inside the user data, so there is no lookup that can fail.
  _userData.jumpMode.highestLevel = levelID;
  SaveData();
}

void UserDataManager::SetCurrentJumpModeLevel(std::int32_t levelID) {
  _userData.jumpMode.currentLevel = levelID;
  SaveData();
}

// Null for a car without a record. Do not keep the pointer across
// UpdateUserItemCurrentUnlockAmount or SetUserItemUnlock, which may append to the car list.
UserCarData* UserDataManager::FindCar(std::int32_t carID) {
  return FirstById(_userData.cars, carID);
}

}  // namespace Base::Brimwood
