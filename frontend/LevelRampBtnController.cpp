/*
 * Feeds a season's saved progress into the shared tile and adds the stars earned on open levels.
 * Init decides whether the level is open, Show then calls back for look and footer, and a press
 * hands season and level to the detail screen instead of loading a scene.
 */
#include "frontend/LevelRampBtnController.h"

#include <algorithm>
#include <string>

#include "data/progress/UserDataManager.h"
#include "frontend/UIInstance.h"
#include "frontend/UILevelDetailController.h"

namespace Base::Brimwood {

void LevelRampBtnController::Init(std::int32_t season, std::int32_t level) {
  // Stored before Show, whose callbacks look up records by season.
  seasonID = season;
  UserDataManager* progress = UserDataManager::Instance();
  const UserRampSeasonData* entry = progress ? progress->GetUserRampSeason(seasonID) : nullptr;
  // In an unlocked season, a highestLevel of 2 opens levels 0, 1 and 2.
  Show(level, entry != nullptr && entry->isUnlocked && entry->highestLevel >= level);
}

bool LevelRampBtnController::IsFurthest() const {
  UserDataManager* progress = UserDataManager::Instance();
  return progress != nullptr && progress->GetHighestRampSeasonLevel(seasonID) == levelID;
}

void LevelRampBtnController::SetFooter(LevelState state) {
  if (state == LevelState::Unlocked) {
    SetStars();
    if (lockGO) lockGO->SetActive(false);
  } else if (lockGO) {
    lockGO->SetActive(true);
  }
}

void LevelRampBtnController::SetStars() {
  if (starsContainer) starsContainer->SetActive(true);
  UserDataManager* progress = UserDataManager::Instance();
  const UserLevelData* record = progress ? progress->GetUserRampLevelData(seasonID, levelID) : nullptr;
  if (record == nullptr) return;
  // A main mission with 2 stars and sub missions with 1 and 0 give 3. Negative counts add nothing,
  // and the cap keeps the loop inside the list.
  std::size_t earned = static_cast<std::size_t>(std::max(0, record->mainMission.missionStar));
  for (const UserLevelDataSubMission& sub : record->subMissions) earned += std::max(0, sub.missionStar);
  earned = std::min(earned, stars.size());
  for (std::size_t i = 0; i < earned; ++i)
    if (stars[i]) stars[i]->SetActive(true);
}

void LevelRampBtnController::Play() {
  if (UIInstance::instance && UIInstance::instance->UILevelDetail)
    UIInstance::instance->UILevelDetail->Init(seasonID, levelID);
}

}  // namespace Base::Brimwood
