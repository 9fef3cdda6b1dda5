/*
 * Reacts to save points and to the end of a ramp level. Crossing save point 0 sets the session's
 * started flag, which lets play time and mission reports count. When the state becomes Complete,
 * the saved highest level may move up, in the plain list or in the current season.
 */
#include "gameplay/ramp/LevelRampManager.h"

#include "audio/SoundManager.h"
#include "data/catalogue/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "gameplay/level/SavePointController.h"
#include "gameplay/ramp/RampGameManager.h"
#include "gameplay/ramp/UIRampGamePlayManager.h"

namespace Base::Brimwood {

void LevelRampManager::Start() {
  LevelManager::Start();
  waypointContainers.clear();
  for (engine::Route* route : GetComponentsInChildren<engine::Route>())
    waypointContainers.emplace_back(route);
}

void LevelRampManager::SavePointEnter(SavePointController& savePoint) {
  LevelManager::SavePointEnter(savePoint);
  UIRampGamePlayManager* screen = UIRampGamePlayManager::Current();
  if (savePoint.savePointIndex == 0) {
    if (RampGameManager* session = RampGameManager::Current()) session->IsMainMissionStarted(true);
    // The run has begun: the player stays in the car until the finish.
    if (screen != nullptr && screen->getOutVehicle) screen->getOutVehicle->SetActive(false);
    // The start line gets no banner or checkpoint sound.
    return;
  }
  if (screen != nullptr) screen->PlayCheckPointVfx();
  SoundManager::Play("CheckPoint");
}

void LevelRampManager::OnGameStateChanged(GameState current, GameState /*last*/, const std::any& /*data*/) {
  if (current == GameState::Complete) UnlockNextLevel();
}

void LevelRampManager::UnlockNextLevel() {
  const RampGameManager* session = RampGameManager::Current();
  UserDataManager* progress = UserDataManager::Instance();
  const GameDataManager* catalogue = GameDataManager::Instance();
  if (session == nullptr || progress == nullptr || catalogue == nullptr) return;
  const std::int32_t level = session->Level();
  if (session->plainLevelList) {
    // Replaying a level below the highest changes nothing, and the last level has no successor to
    // open. With 10 levels and highest 8, finishing 8 stores 9; finishing 9 stops at 9 + 1 < 10.
    if (level >= progress->GetHighestLevel() && level + 1 < catalogue->GetTotalLevel())
      progress->SetHighestLevel(level + 1);
    return;
  }
  const std::int32_t season = session->Season();
  const auto count = static_cast<std::int32_t>(catalogue->GetRampSeasonLevels(season).size());
  // The same rule, counted within the season's own levels.
  if (level >= progress->GetHighestRampSeasonLevel(season) && level + 1 < count)
    progress->SetHighestRampSeasonLevel(season, level + 1);
}

engine::Route* LevelRampManager::GetWaypointsContainer(const engine::Transform& firstWaypoint) const {
  for (const engine::Ref<engine::Route>& route : waypointContainers) {
    if (!route) continue;
    const std::vector<engine::Transform*> points = route->waypoints();
    // Compares addresses, so another waypoint at the same position does not match.
    if (!points.empty() && points.front() == &firstWaypoint) return route.get();
  }
  return nullptr;
}

}  // namespace Base::Brimwood
