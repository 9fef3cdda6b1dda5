// The game catalogue: the seven authored containers of cars, characters, wheels, modes, seasons and
// levels, loaded from assets/catalogue.json, and every read-only lookup by id. Lists are searched in
// array order and the first match wins, so a duplicate id is shadowed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/LazySingleton.h"
#include "data/catalogue/CarGameData.h"
#include "data/catalogue/CharacterGameData.h"
#include "data/catalogue/JumpGameData.h"
#include "data/catalogue/LevelGameData.h"
#include "data/catalogue/ModeGameData.h"
#include "data/catalogue/RampGameData.h"
#include "data/catalogue/WheelGameData.h"

namespace Base::Brimwood {

class GameDataManager : public LazySingleton<GameDataManager> {
 public:
  static constexpr std::string_view kTypeName = "GameDataManager";
  /// The asset the instance loads when it is created.
  static constexpr std::string_view kCataloguePath = "catalogue";

  CarGameData carDatas;
  CharacterGameData charDatas;
  LevelGameData levelRampDatas;
  RampGameData rampDatas;
  ModeGameData modeDatas;
  JumpGameData jumpModeDatas;
  WheelGameData wheelDatas;

  void Awake() override;

  /// Replaces the seven containers by those of `catalogue` (an object keyed by the field names). A missing or
  /// damaged container is logged and left empty; the others still load.
  void Load(const nlohmann::json& catalogue);

  const CarGameData& GetCarData() const { return carDatas; }
  const CharacterGameData& GetCharData() const { return charDatas; }
  const WheelGameData& GetWheelData() const { return wheelDatas; }
  const RampGameData& GetRampData() const { return rampDatas; }
  const JumpGameData& GetJumpModeData() const { return jumpModeDatas; }

  /// The car, character or wheel with that id; nullptr for ItemType::None or an absent id.
  const BaseItemData* GetItemData(ItemType type, std::int32_t id) const;
  // The field readers below answer "", None or 0 for an id the catalogue does not hold.
  std::string GetItemAvatar(ItemType type, std::int32_t id) const;
  UnlockType GetItemUnlockType(ItemType type, std::int32_t id) const;
  std::int32_t GetItemUnlockPrice(ItemType type, std::int32_t id) const;
  std::string GetWheel(std::int32_t wheelID) const;

  const LevelData* GetLevelData(std::int32_t levelID) const;
  std::int32_t GetTotalLevel() const { return static_cast<std::int32_t>(levelRampDatas.itemDatas.size()); }

  const ModeData* GetGameModeData(ModeData::ModeType modeType) const;
  ModeData::UnlockType GetGameModeUnlockType(ModeData::ModeType modeType) const;
  std::int32_t GetGameModeUnlockPrice(ModeData::ModeType modeType) const;

  const RampData* GetRampSeasonData(std::int32_t seasonID) const;
  RampData::UnlockType GetRampSeasonUnlockType(std::int32_t seasonID) const;
  std::int32_t GetRampSeasonUnlockPrice(std::int32_t seasonID) const;
  std::string GetRampSeasonAvatar(std::int32_t seasonID) const;
  /// The season's levels; empty for an absent season.
  const std::vector<LevelData>& GetRampSeasonLevels(std::int32_t seasonID) const;
  /// 5 stars per level: 3 from the main mission, 1 per sub-mission.
  std::int32_t GetRampSeasonTotalStar(std::int32_t seasonID) const;

  const LevelData* GetRampLevelData(std::int32_t seasonID, std::int32_t levelID) const;
  LevelUnlockGameData::LevelUnlockType GetRampLevelUnlockType(std::int32_t seasonID,
                                                              std::int32_t levelID) const;
  std::int32_t GetRampLevelUnlockValue(std::int32_t seasonID, std::int32_t levelID) const;
  MainMissionGameData::EMainMissionType GetRampLevelMainMission(std::int32_t seasonID,
                                                                std::int32_t levelID) const;
  const std::vector<float>& GetRampLevelMainMissionValues(std::int32_t seasonID, std::int32_t levelID) const;
  const std::vector<SubMissionGameData>& GetRampLevelSubMission(std::int32_t seasonID,
                                                                std::int32_t levelID) const;

  const LevelData* GetJumpModeLevelData(std::int32_t levelID) const;
};

}  // namespace Base::Brimwood
