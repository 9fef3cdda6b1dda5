/*
 * Turns progress into levels and rewards, with goal and payout both computed from the capped
 * level.
 */
#include "data/stage/AchievementData.h"

#include <algorithm>

#include "core/Saturating.h"
#include "data/items/LevelData.h"

namespace Base {

void AchievementData::process(float value) {
  if (value == _process) return;
  _process = value;
  OnAchievementChanged(*this);
}

std::int32_t AchievementData::level() const {
  return std::min(_level, levelMax);
}

float AchievementData::processComplete() const {
  return LevelData::ProcessGoal(processBase, processStep, processScale, level());
}

Reward AchievementData::reward() const {
  Reward out;
  out.type = rewardBase.type;
  // With the default base 1000 and scale 2, level 1 pays 2000 and level 3 pays 6000.
  out.value = rewardBase.value * scaleRewardOnNextLevel * static_cast<float>(level());
  return out;
}

std::optional<Reward> AchievementData::Claim() {
  if (!canClaimp()) return std::nullopt;
  // Reward and goal both depend on the level, so both are taken before it rises.
  Reward paid = reward();
  process(process() - processComplete());
  _level = Saturating::Add(level(), 1);
  return paid;
}

}  // namespace Base
