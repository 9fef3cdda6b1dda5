// A levelled achievement: progress towards a growing goal, and a reward that grows with each level.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "data/stage/Reward.h"
#include "engine/event/Event.h"

namespace Base {

struct AchievementData {
  std::string name;
  std::string id;
  float _process = 0;
  std::int32_t _level = 1;
  std::int32_t levelMax = 10;
  std::int32_t processBase = 1000;
  std::int32_t processStep = 0;
  float processScale = 1;
  Reward rewardBase;
  float scaleRewardOnNextLevel = 2;
  /// Raised with the achievement each time its progress changes.
  static inline engine::Event<AchievementData&> OnAchievementChanged;

  float process() const { return _process; }
  void process(float value);
  std::int32_t level() const;
  float processComplete() const;
  float currentProcessPercent() const { return process() / processComplete(); }
  bool canClaimp() const { return currentProcessPercent() >= 1; }
  bool isLevelMax() const { return false; }
  /// What claiming pays at the current level.
  Reward reward() const;
  /// When claimable: the reward, the progress less the goal (the rest carries over), one level up.
  std::optional<Reward> Claim();
};
STUNTLINE_RECORD(AchievementData, "AchievementData", name, id, _process, _level, levelMax, processBase,
                 processStep, processScale, rewardBase, scaleRewardOnNextLevel)

}  // namespace Base
