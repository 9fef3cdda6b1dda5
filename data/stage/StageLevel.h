// A level of a stage: its play mode, missions and the mission last chosen.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/items/NamedTemplate.h"
#include "data/stage/GameMode.h"
#include "data/stage/Mission.h"
#include "data/stage/StageLevelData.h"

namespace Base {

struct StageLevel : StageLevelData {
  GameMode mode = GameMode::Time;
  std::string thumbnail;
  std::vector<Mission> missions;
  std::optional<Mission> currentMission;

  /// Stars won; see StageLevelData::_currentRank.
  std::int32_t currentRank() const { return _currentRank; }
  /// The first mission with a target of at least `value`, else the first; it becomes currentMission.
  /// nullptr without missions.
  Mission* GetMission(std::int32_t value);
  /// The value of the current mission's first reward of `type`; 0 without either.
  float GetRewardValue(std::int32_t type) const;
  /// The level scene's template: the named template of `id`; nullptr (logged) when absent.
  const engine::Prefab* Template() const { return NamedTemplate(id); }
  /// Whether the level plays in `mode` (All matches every mode).
  bool Plays(GameMode wanted) const { return wanted == GameMode::All || mode == wanted; }
};
STUNTLINE_RECORD_DERIVED(StageLevel, StageLevelData, "StageLevel", mode, thumbnail, missions, currentMission)

}  // namespace Base
