#include "frontend/LevelRampBtnController.h"

#include <algorithm>
#include <string>

#include "data/progress/UserDataManager.h"
#include "frontend/RefusalShake.h"
#include "frontend/UIInstance.h"
#include "frontend/UILevelDetailController.h"

namespace Base::Brimwood {

void TakeLook(engine::ui::Image* avatar, const engine::ui::Image* look) {
  if (avatar == nullptr || look == nullptr) return;
  avatar->sprite = look->sprite;
  avatar->color = look->color;
}

void LevelRampBtnController::Init(std::int32_t season, std::int32_t level) {
  seasonID = season;
  levelID = level;
  if (levelTxt) levelTxt->SetText(std::to_string(levelID + 1));
  UserDataManager* progress = UserDataManager::Instance();
  const UserRampSeasonData* entry = progress ? progress->GetUserRampSeason(seasonID) : nullptr;
  levelState = entry != nullptr && entry->isUnlocked && entry->highestLevel >= levelID ? LevelState::Unlocked
                                                                                       : LevelState::Locked;
  SetBehavior(levelState);
  SetAvatar(levelState);
  SetFooter(levelState);
}

void LevelRampBtnController::SetBehavior(LevelState state) {
  if (!btn) return;
  engine::ui::Button& button = *btn;
  button.SetInteractable(true);
  if (state == LevelState::Unlocked) {
    click_ = button.onClick.Add([this] { Play(); });
  } else {
    click_ = button.onClick.Add([&button] { RefusalShake(button); });
  }
}

void LevelRampBtnController::SetAvatar(LevelState state) {
  if (state != LevelState::Unlocked) return TakeLook(btnAva.get(), spriteLock.get());
  UserDataManager* progress = UserDataManager::Instance();
  const bool furthest = progress != nullptr && progress->GetHighestRampSeasonLevel(seasonID) == levelID;
  TakeLook(btnAva.get(), furthest ? spriteHighest.get() : spriteUnlock.get());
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

void LevelRampBtnController::OnDisable() {
  click_ = {};
}

}  // namespace Base::Brimwood
