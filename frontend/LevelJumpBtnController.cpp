#include "frontend/LevelJumpBtnController.h"

#include <string>

#include "core/Constant.h"
#include "data/progress/UserDataManager.h"
#include "engine/ui/Format.h"
#include "frontend/LevelRampBtnController.h"
#include "frontend/LevelStart.h"
#include "frontend/RefusalShake.h"
#include "frontend/UIInstance.h"
#include "frontend/UIModeJumpController.h"

namespace Base::Brimwood {

void LevelJumpBtnController::Init(std::int32_t level) {
  levelID = level;
  if (levelTxt) levelTxt->SetText(std::to_string(levelID + 1));
  const UserDataManager* progress = UserDataManager::Instance();
  levelState = progress != nullptr && progress->IsLevelJumpUnlocked(levelID) ? LevelState::Unlocked
                                                                             : LevelState::Locked;
  SetBehavior(levelState);
  SetAvatar(levelState);
  SetFooter(levelState);
}

void LevelJumpBtnController::SetBehavior(LevelState state) {
  if (!btn) return;
  engine::ui::Button& button = *btn;
  button.SetInteractable(true);
  if (state == LevelState::Unlocked) {
    click_ = button.onClick.Add([this] { Play(); });
  } else {
    click_ = button.onClick.Add([&button] { RefusalShake(button); });
  }
}

void LevelJumpBtnController::SetAvatar(LevelState state) {
  if (state != LevelState::Unlocked) return TakeLook(btnAva.get(), spriteLock.get());
  const UserDataManager* progress = UserDataManager::Instance();
  const bool furthest = progress != nullptr && progress->GetHighestJumpModeLevel() == levelID;
  TakeLook(btnAva.get(), furthest ? spriteHighest.get() : spriteUnlock.get());
}

void LevelJumpBtnController::SetFooter(LevelState state) {
  if (lockGO) lockGO->SetActive(state == LevelState::Locked);
}

void LevelJumpBtnController::Play() {
  if (UserDataManager* progress = UserDataManager::Instance()) progress->SetCurrentJumpModeLevel(levelID);
  UIInstance* registry = UIInstance::instance.get();
  UIAnim* jumpList = registry && registry->UIModeJump ? registry->UIModeJump->UIAnim.get() : nullptr;
  StartLevel({std::string(Constant::JUMP_SCENE_GAMEPLAY),
              engine::ui::Format::Composite(
                  "{0}_{1}{2}", {Constant::JUMP_MODE_PREFIX, Constant::JUMP_LEVEL_PREFIX, levelID}),
              ModeData::ModeType::CarJump},
             {registry ? registry->MainMenuUI.get() : nullptr, jumpList});
}

void LevelJumpBtnController::OnDisable() {
  click_ = {};
}

}  // namespace Base::Brimwood
