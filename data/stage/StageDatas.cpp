/*
 * Numbers the levels across stages and relies on those numbers to set the current level, find
 * neighbours and pick thumbnails, so UpdateIndex has to run after the list changes and before
 * these. Progress leaves through saveDataList and returns through UpdateFromSaveData, which
 * matches by id and works out unlocking afresh from ranks. The level pointers handed out point
 * into the list's vectors and dangle once those reallocate.
 */
#include "data/stage/StageDatas.h"

#include <fmt/format.h>

#include "core/StringExtend.h"
#include "engine/log/Debug.h"

namespace Base {
namespace {

// Fallback of GetNextLevel and GetLevelById, whatever mode was asked for. An empty first stage
// gives nullptr even when later stages have levels.
StageLevel* FirstLevel(std::vector<Stage>& stages) {
  return stages.empty() || stages.front().levels.empty() ? nullptr : &stages.front().levels.front();
}

std::string IdOf(const StageLevel* level) {
  return level ? level->id : "NULL";
}

const char* ModeLabel(GameMode mode) {
  switch (mode) {
    case GameMode::Time:
      return "TIME";
    case GameMode::Destroy:
      return "BOOMB";
    case GameMode::Trial:
      return "STUNT";
    case GameMode::Jump:
      return "FLY";
    case GameMode::Pvp:
      return "RACE";
    default:
      return "FREE";
  }
}

}  // namespace

StageLevel* StageDatas::currentLevel() {
  Stage* stage = current();
  return stage ? stage->currentLevel() : nullptr;
}

void StageDatas::currentLevel(StageLevel* value) {
  if (value == nullptr || value == currentLevel()) return;
  for (Stage& stage : list) {
    auto& levels = stage.levels;
    // Relies on indexes rising along the list. With stages of 3 and 2 levels, index 4 passes over
    // the first (0-2) and stops in the second (3-4).
    auto byIndex = std::find_if(levels.begin(), levels.end(),
                                [&](const StageLevel& l) { return l.index >= value->index; });
    if (byIndex == levels.end()) continue;
    // A pointer into this stage's vector is used as it is; a level from elsewhere, such as a copy,
    // is replaced by the list element found by index.
    const bool here = value >= levels.data() && value < levels.data() + levels.size();
    StageLevel* level = here ? value : &*byIndex;
    current(&stage);
    stage.isOwner = true;
    stage.currentLevel(level);
    level->isOwner = true;
    return;
  }
}

int StageDatas::totalLevel() const {
  int total = 0;
  for (const Stage& stage : list) total += static_cast<int>(stage.levels.size());
  return total;
}

StageLevel* StageDatas::GetNextLevel(const StageLevel& current, GameMode mode) {
  const int total = totalLevel();
  StageLevel* result = nullptr;
  // Keeps the modulo from dividing by 0. With 5 levels, index 4 gives (4 + 1) % 5 = 0, back to the
  // start.
  if (total > 0) {
    const int next = (current.index + 1) % total;
    for (Stage& stage : list) {
      auto& levels = stage.levels;
      if (std::none_of(levels.begin(), levels.end(),
                       [&](const StageLevel& l) { return l.index >= next && l.Plays(mode); })) {
        continue;
      }
      auto it =
          std::find_if(levels.begin(), levels.end(), [&](const StageLevel& l) { return l.index == next; });
      if (it != levels.end()) result = &*it;
      break;
    }
  }
  if (result == nullptr) result = FirstLevel(list);
  engine::Debug::Log("Get Next Level: " + current.id + " --> " + IdOf(result));
  return result;
}

// Finds the stage holding `current`'s index in that mode, then walks its levels backwards. Earlier
// stages are not searched, so a stage's first level of the mode has no predecessor, which
// UpdateFromSaveData takes as unlocked.
StageLevel* StageDatas::GetPrevLevel(const StageLevel& current, GameMode mode) {
  StageLevel* result = nullptr;
  for (auto stage = list.rbegin(); stage != list.rend(); ++stage) {
    auto& levels = stage->levels;
    if (std::none_of(levels.begin(), levels.end(),
                     [&](const StageLevel& l) { return l.index == current.index && l.Plays(mode); })) {
      continue;
    }
    auto prev = std::find_if(levels.rbegin(), levels.rend(),
                             [&](const StageLevel& l) { return l.index < current.index && l.Plays(mode); });
    if (prev != levels.rend()) result = &*prev;
    break;
  }
  engine::Debug::Log("Get Prev Level: " + current.id + " --> " + IdOf(result));
  return result;
}

StageLevel* StageDatas::GetLevelById(const std::string& id, GameMode mode) {
  StageLevel* result = nullptr;
  for (Stage& stage : list) {
    auto it = std::find_if(stage.levels.begin(), stage.levels.end(),
                           [&](const StageLevel& l) { return l.id == id && l.Plays(mode); });
    if (it == stage.levels.end()) continue;
    result = &*it;
    break;
  }
  if (result == nullptr) result = FirstLevel(list);
  const Stage* stage = current();
  engine::Debug::Log("Get Level By Id: " + (stage ? stage->id : std::string()) + " --> " + IdOf(result));
  return result;
}

// A counter added here needs its line in UpdateFromSaveData too, or it is written but not read
// back.
std::vector<StageData> StageDatas::saveDataList() const {
  std::vector<StageData> out;
  for (const Stage& stage : list) {
    StageData entry;
    entry.id = stage.id;
    entry.TakeSavedState(stage);
    for (const StageLevel& level : stage.levels) {
      StageLevelData saved;
      saved.id = level.id;
      saved.TakeSavedState(level);
      saved._timeTrial = level._timeTrial;
      saved._currentRank = level._currentRank;
      saved.bestRecord = level.bestRecord;
      saved.totalLose = level.totalLose;
      saved.totalWin = level.totalWin;
      saved.totalPlay = level.totalPlay;
      saved.totalComplete = level.totalComplete;
      entry.saveLevels.push_back(std::move(saved));
    }
    out.push_back(std::move(entry));
  }
  return out;
}

void StageDatas::UpdateFromSaveData(const std::vector<StageData>& stages) {
  for (const StageData& savedStage : stages) {
    auto stage =
        std::find_if(list.begin(), list.end(), [&](const Stage& s) { return s.id == savedStage.id; });
    // Saved entries whose id is gone from the list are dropped; stages and levels the save lacks
    // keep their present state.
    if (stage == list.end()) continue;
    stage->TakeSavedState(savedStage);
    for (const StageLevelData& saved : savedStage.saveLevels) {
      auto level = std::find_if(stage->levels.begin(), stage->levels.end(),
                                [&](const StageLevel& l) { return l.id == saved.id; });
      if (level == stage->levels.end()) continue;
      level->TakeSavedState(saved);
      level->_timeTrial = saved._timeTrial;
      level->_currentRank = saved._currentRank;
      level->bestRecord = saved.bestRecord;
      level->totalLose = saved.totalLose;
      level->totalWin = saved.totalWin;
      level->totalPlay = saved.totalPlay;
      level->totalComplete = saved.totalComplete;
      // Counts on the predecessor's rank being restored already, which holds for the list order
      // saveDataList writes. The result replaces any unlocked flag set above: if the predecessor
      // is level 2, level 3 opens when that has rank 1 and stays locked at rank 0.
      const StageLevel* prev = level->index == 0 ? nullptr : GetPrevLevel(*level, level->mode);
      level->isUnlocked = level->index == 0 || prev == nullptr || prev->_currentRank != 0;
    }
  }
}

void StageDatas::UpdateIndex() {
  std::int32_t levelIndex = 0;
  for (std::size_t s = 0; s < list.size(); ++s) {
    list[s].index = static_cast<std::int32_t>(s);
    for (StageLevel& level : list[s].levels) {
      level.index = levelIndex++;
      for (std::size_t m = 0; m < level.missions.size(); ++m)
        level.missions[m].index = static_cast<std::int32_t>(m);
    }
  }
}

void StageDatas::UpdateThumb() {
  // Indexes choose the sprites, so they are refreshed first. Index 5 with 4 sprites takes sprite 5
  // % 4 = 1.
  UpdateIndex();
  if (thumbSprites.empty()) return;
  for (Stage& stage : list) {
    for (StageLevel& level : stage.levels) {
      level.thumbnail = thumbSprites[static_cast<std::size_t>(level.index) % thumbSprites.size()];
    }
  }
}

// Needs fresh stage indexes, hence UpdateIndex before it in ResetData. Stage ids follow from
// position, so reordering stages changes the ids that saves are matched by. A Time level third in
// its stage reads "TIME 003".
void StageDatas::UpdateIdByName() {
  for (Stage& stage : list) {
    stage.name = "STAGE " + std::to_string(stage.index + 1);
    stage.id = StringExtend::RegexToId(stage.name);
    for (std::size_t i = 0; i < stage.levels.size(); ++i) {
      StageLevel& level = stage.levels[i];
      level.description = fmt::format("{} {:03}", ModeLabel(level.mode), i + 1);
      for (Mission& mission : level.missions) mission.id = StringExtend::RegexToId(mission.name);
    }
  }
}

void StageDatas::ResetData() {
  ItemDatas<Stage>::ResetData();
  UpdateIndex();
  for (Stage& stage : list) {
    stage.count = 0;
    stage.isUnlocked = stage.isOwner = false;
    for (StageLevel& level : stage.levels) {
      level.count = 0;
      level.isUnlocked = level.isOwner = false;
    }
  }
  UpdateIdByName();
}

void StageDatas::UnlockAll() {
  for (Stage& stage : list) {
    stage.isUnlocked = true;
    stage.isOwner = true;
    for (StageLevel& level : stage.levels) {
      // Ranks are raised as well because UpdateFromSaveData recomputes unlocking from them.
      level._currentRank = 3;
      level.isUnlocked = true;
    }
  }
}

}  // namespace Base
