/*
 * Supplies the Car Jump answers to the steps the shared tile runs. Init asks the progress store
 * whether the level is open and passes that to Show, which calls back into SetFooter and, for an
 * open tile, IsFurthest. Without a store the tile is locked.
 */
#include "frontend/LevelJumpBtnController.h"

#include <string>

#include "core/Constant.h"
#include "data/progress/UserDataManager.h"
#include "engine/ui/Format.h"
#include "frontend/LevelStart.h"
#include "frontend/UIInstance.h"
#include "frontend/UIModeJumpController.h"

namespace Base::Brimwood {

void LevelJumpBtnController::Init(std::int32_t level) {
  const UserDataManager* progress = UserDataManager::Instance();
  Show(level, progress != nullptr && progress->IsLevelJumpUnlocked(level));
}

bool LevelJumpBtnController::IsFurthest() const {
  const UserDataManager* progress = UserDataManager::Instance();
  return progress != nullptr && progress->GetHighestJumpModeLevel() == levelID;
}

void LevelJumpBtnController::SetFooter(LevelState state) {
  if (lockGO) lockGO->SetActive(state == LevelState::Locked);
}

void LevelJumpBtnController::Play() {
  if (UserDataManager* progress = UserDataManager::Instance()) progress->SetCurrentJumpModeLevel(levelID);
  UIInstance* registry = UIInstance::instance.get();
  // Null when the registry or its jump controller is absent; LoadLevel skips null screens.
  UIAnim* jumpList = registry && registry->UIModeJump ? registry->UIModeJump->UIAnim.get() : nullptr;
  // The scene name takes the zero-based index: the tile labelled 4 loads the name ending in 3.
  StartLevel({std::string(Constant::JUMP_SCENE_GAMEPLAY),
              engine::ui::Format::Composite(
                  "{0}_{1}{2}", {Constant::JUMP_MODE_PREFIX, Constant::JUMP_LEVEL_PREFIX, levelID}),
              ModeData::ModeType::CarJump},
             {registry ? registry->MainMenuUI.get() : nullptr, jumpList});
}

}  // namespace Base::Brimwood
