/*
 * Ties one zero-based level index to a button: the saved highest level decides open or locked, and
 * that state picks both the click handler and the look. Init must run before a press, since Play
 * records and loads whatever levelID holds. Without a progress store the level counts as locked.
 */
#include "frontend/LevelButtonController.h"

#include <string>

#include "core/Constant.h"
#include "data/progress/UserDataManager.h"
#include "frontend/LevelStart.h"
#include "frontend/LevelTileButton.h"
#include "frontend/UIInstance.h"

namespace Base::Brimwood {

void LevelButtonController::Init(std::int32_t level) {
  levelID = level;
  if (levelTxt) levelTxt->SetText(std::to_string(levelID + 1));
  const UserDataManager* progress = UserDataManager::Instance();
  levelState = progress != nullptr && progress->GetHighestLevel() >= levelID ? LevelState::Unlocked
                                                                             : LevelState::Locked;
  SetBehavior(levelState);
}

void LevelButtonController::SetBehavior(LevelState state) {
  const bool open = state == LevelState::Unlocked;
  if (lockGO) lockGO->SetActive(!open);
  if (!open) {
    // Drops the handler of an earlier open state, which would otherwise still start the level.
    click_ = {};
    return TakeLook(buttonImg.get(), stateSprites[0].get());
  }
  if (btn) click_ = btn->onClick.Add([this] { Play(); });
  const UserDataManager* progress = UserDataManager::Instance();
  // With a highest level of 4, index 4 takes stateSprites[1], indexes 0 to 3 take stateSprites[2],
  // and 5 is locked.
  const bool furthest = progress != nullptr && progress->GetHighestLevel() == levelID;
  TakeLook(buttonImg.get(), (furthest ? stateSprites[1] : stateSprites[2]).get());
}

void LevelButtonController::Play() {
  if (UserDataManager* progress = UserDataManager::Instance()) progress->SetCurrentLevel(levelID);
  UIInstance* registry = UIInstance::instance.get();
  LoadLevel({std::string(Constant::SCENE_GAMEPLAY),
             std::string(Constant::LEVEL_PREFIX) + std::to_string(levelID), ModeData::ModeType::None},
            {registry ? registry->MainMenuUI.get() : nullptr});
}

}  // namespace Base::Brimwood
