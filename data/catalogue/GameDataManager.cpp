/*
 * Reads the game catalogue from JSON into seven containers and answers lookups by id from them.
 * Awake fetches the asset and hands it to Load, which fills the containers one by one through
 * LoadContainer. The finders all go through FirstWhere and return pointers into the containers,
 * and the field readers call a finder and substitute a default when it returns null. Pointers and
 * references handed out therefore hold only until the next Load or other change to the lists, so
 * callers should not keep them across one.
 */
#include "data/catalogue/GameDataManager.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"

namespace Base::Brimwood {
namespace {

// Returns the address of the element itself, not of a copy, so the list must outlive the result.
// The end iterator is turned into nullptr because it must not be dereferenced.
template <class List, class Pred>
const typename List::value_type* FirstWhere(const List& list, Pred pred) {
  auto it = std::find_if(list.begin(), list.end(), pred);
  return it == list.end() ? nullptr : &*it;
}

const LevelData* LevelById(const std::vector<LevelData>& levels, std::int32_t levelID) {
  return FirstWhere(levels, [&](const LevelData& l) { return l.levelID == levelID; });
}

template <class Container>
void LoadContainer(const nlohmann::json& catalogue, const char* field, Container& out) {
  // Cleared before the lookup, so a missing field leaves an empty container and not the contents
  // of an earlier load.
  out = Container{};
  auto it = catalogue.find(field);
  if (it == catalogue.end()) {
    engine::Debug::LogError(std::string("[GameDataManager] catalogue has no ") + field);
    return;
  }
  try {
    engine::record::ReadValue(*it, out);
  } catch (const engine::RecordError& e) {
    // Drops whatever was read before the exception, so lookups never see a half-filled container.
    out = Container{};
    engine::Debug::LogError(std::string("[GameDataManager] ") + field + " is damaged: " + e.what());
  }
}

// Getters that return a reference need an object that outlives the call, and these empty lists
// serve when nothing is found. Having the same type as the real lists, they also keep the
// conditional expressions from creating a temporary, which would leave the reference dangling.
const std::vector<float> kNoValues;
const std::vector<SubMissionGameData> kNoSubMissions;
const std::vector<LevelData> kNoLevels;

}  // namespace

void GameDataManager::Awake() {
  LazySingleton<GameDataManager>::Awake();
  // An object that did not become the registered instance stops here and does not read the asset.
  if (instance.get() != this) return;
  std::optional<nlohmann::json> catalogue = engine::Resources::LoadJson(kCataloguePath);
  // The optional is tested before it is dereferenced. Rejecting a non-object here gives one log
  // entry in place of seven missing-field errors, and the containers keep their current contents.
  if (!catalogue || !catalogue->is_object()) {
    engine::Debug::LogError("[GameDataManager] no catalogue: every lookup answers none");
    return;
  }
  Load(*catalogue);
}

// The strings are the keys in the JSON and must match it exactly; renaming a member here does not
// rename its key. A new container needs its own line, or it stays empty.
void GameDataManager::Load(const nlohmann::json& catalogue) {
  LoadContainer(catalogue, "carDatas", carDatas);
  LoadContainer(catalogue, "charDatas", charDatas);
  LoadContainer(catalogue, "levelRampDatas", levelRampDatas);
  LoadContainer(catalogue, "rampDatas", rampDatas);
  LoadContainer(catalogue, "modeDatas", modeDatas);
  LoadContainer(catalogue, "jumpModeDatas", jumpModeDatas);
  LoadContainer(catalogue, "wheelDatas", wheelDatas);
}

const BaseItemData* GameDataManager::GetItemData(ItemType type, std::int32_t id) const {
  // Takes the base type, so one predicate serves all three lists.
  auto byId = [&](const BaseItemData& item) { return item.id == id; };
  switch (type) {
    case ItemType::Car:
      return FirstWhere(carDatas.itemDatas, byId);
    case ItemType::Character:
      return FirstWhere(charDatas.itemDatas, byId);
    case ItemType::Wheel:
      return FirstWhere(wheelDatas.itemDatas, byId);
    case ItemType::None:
      break;
  }
  // Also reached by a type value outside the enumeration, since the switch has no default.
  return nullptr;
}

std::string GameDataManager::GetItemAvatar(ItemType type, std::int32_t id) const {
  const BaseItemData* item = GetItemData(type, id);
  return item ? item->itemAvatar : std::string();
}

UnlockType GameDataManager::GetItemUnlockType(ItemType type, std::int32_t id) const {
  const BaseItemData* item = GetItemData(type, id);
  return item ? item->unlockType : UnlockType::None;
}

// A result of 0 can mean an absent item or a stored price of 0; use GetItemData where the
// difference matters.
std::int32_t GameDataManager::GetItemUnlockPrice(ItemType type, std::int32_t id) const {
  const BaseItemData* item = GetItemData(type, id);
  return item ? item->unlockPrice : 0;
}

// Searches the wheel list directly because GetItemData returns a BaseItemData, which has no
// wheelGO field.
std::string GameDataManager::GetWheel(std::int32_t wheelID) const {
  const WheelItemData* wheel =
      FirstWhere(wheelDatas.itemDatas, [&](const WheelItemData& w) { return w.id == wheelID; });
  return wheel ? wheel->wheelGO : std::string();
}

// Searches the flat level list, which is separate from the levels held inside the seasons, and
// matches the stored levelID rather than the position.
const LevelData* GameDataManager::GetLevelData(std::int32_t levelID) const {
  return LevelById(levelRampDatas.itemDatas, levelID);
}

const ModeData* GameDataManager::GetGameModeData(ModeData::ModeType modeType) const {
  return FirstWhere(modeDatas.modeDatas, [&](const ModeData& m) { return m.modeType == modeType; });
}

ModeData::UnlockType GameDataManager::GetGameModeUnlockType(ModeData::ModeType modeType) const {
  const ModeData* mode = GetGameModeData(modeType);
  return mode ? mode->unlockType : ModeData::UnlockType::None;
}

std::int32_t GameDataManager::GetGameModeUnlockPrice(ModeData::ModeType modeType) const {
  const ModeData* mode = GetGameModeData(modeType);
  return mode ? mode->unlockPrice : 0;
}

const RampData* GameDataManager::GetRampSeasonData(std::int32_t seasonID) const {
  return FirstWhere(rampDatas.rampDatas, [&](const RampData& s) { return s.seasonID == seasonID; });
}

RampData::UnlockType GameDataManager::GetRampSeasonUnlockType(std::int32_t seasonID) const {
  const RampData* season = GetRampSeasonData(seasonID);
  return season ? season->unlockType : RampData::UnlockType::None;
}

std::int32_t GameDataManager::GetRampSeasonUnlockPrice(std::int32_t seasonID) const {
  const RampData* season = GetRampSeasonData(seasonID);
  return season ? season->unlockPrice : 0;
}

std::string GameDataManager::GetRampSeasonAvatar(std::int32_t seasonID) const {
  const RampData* season = GetRampSeasonData(seasonID);
  return season ? season->seasonAva : std::string();
}

// Returns the season's own list without copying it.
const std::vector<LevelData>& GameDataManager::GetRampSeasonLevels(std::int32_t seasonID) const {
  const RampData* season = GetRampSeasonData(seasonID);
  return season ? season->levelDatas : kNoLevels;
}

// Counts list entries, not the missions they hold: 12 levels give 60, and an absent season gives
// 0.
std::int32_t GameDataManager::GetRampSeasonTotalStar(std::int32_t seasonID) const {
  return 5 * static_cast<std::int32_t>(GetRampSeasonLevels(seasonID).size());
}

// An absent season yields the empty list, so the level search returns nullptr without a separate
// check. Level ids need to be unique only within their season.
const LevelData* GameDataManager::GetRampLevelData(std::int32_t seasonID, std::int32_t levelID) const {
  return LevelById(GetRampSeasonLevels(seasonID), levelID);
}

LevelUnlockGameData::LevelUnlockType GameDataManager::GetRampLevelUnlockType(std::int32_t seasonID,
                                                                             std::int32_t levelID) const {
  const LevelData* level = GetRampLevelData(seasonID, levelID);
  return level ? level->unlockCondition.unlockType : LevelUnlockGameData::LevelUnlockType::None;
}

std::int32_t GameDataManager::GetRampLevelUnlockValue(std::int32_t seasonID, std::int32_t levelID) const {
  const LevelData* level = GetRampLevelData(seasonID, levelID);
  return level ? level->unlockCondition.unlockValue : 0;
}

MainMissionGameData::EMainMissionType GameDataManager::GetRampLevelMainMission(std::int32_t seasonID,
                                                                               std::int32_t levelID) const {
  const LevelData* level = GetRampLevelData(seasonID, levelID);
  return level ? level->mainMission.missionType : MainMissionGameData::EMainMissionType::None;
}

// An empty result can mean an absent level or one without thresholds, so check the size before
// indexing.
const std::vector<float>& GameDataManager::GetRampLevelMainMissionValues(std::int32_t seasonID,
                                                                         std::int32_t levelID) const {
  const LevelData* level = GetRampLevelData(seasonID, levelID);
  return level ? level->mainMission.missionValue : kNoValues;
}

const std::vector<SubMissionGameData>& GameDataManager::GetRampLevelSubMission(std::int32_t seasonID,
                                                                               std::int32_t levelID) const {
  const LevelData* level = GetRampLevelData(seasonID, levelID);
  return level ? level->subMission : kNoSubMissions;
}

// Jump levels have their own list, so the same levelID may also exist in a season or in the flat
// list.
const LevelData* GameDataManager::GetJumpModeLevelData(std::int32_t levelID) const {
  return LevelById(jumpModeDatas.levelDatas, levelID);
}

}  // namespace Base::Brimwood
