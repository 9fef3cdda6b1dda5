/*
 * Chooses a level's mission by target and reads rewards from that choice, so GetMission has to run
 * before GetRewardValue can give anything but 0.
 */
#include "data/stage/StageLevel.h"

#include <algorithm>

namespace Base {

Mission* StageLevel::GetMission(std::int32_t value) {
  if (missions.empty()) return nullptr;
  auto it =
      std::find_if(missions.begin(), missions.end(), [&](const Mission& m) { return m.target >= value; });
  Mission& chosen = it != missions.end() ? *it : missions.front();
  // Stores a copy: later edits through the returned pointer do not reach GetRewardValue.
  currentMission = chosen;
  return &chosen;
}

float StageLevel::GetRewardValue(std::int32_t type) const {
  if (!currentMission) return 0;
  const auto& rewards = currentMission->rewards;
  auto it = std::find_if(rewards.begin(), rewards.end(), [&](const Reward& r) { return r.type == type; });
  return it == rewards.end() ? 0.0f : it->value;
}

}  // namespace Base
