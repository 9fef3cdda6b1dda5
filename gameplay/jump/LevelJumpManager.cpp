/*
 * Turns the car's contact with two trigger volumes into session state and screen changes for a
 * jump run. The start contact sets the session counting, the end contact swaps counting for
 * jumping, and a later WaitComplete state may raise the stored level progress. The run's flags
 * live in JumpGameManager, so both contact handlers read them first. The screen is optional:
 * without it the session still advances.
 */
#include "gameplay/jump/LevelJumpManager.h"

#include "data/catalogue/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "gameplay/jump/JumpGameManager.h"
#include "gameplay/jump/UIJumpGamePlayManager.h"

namespace Base::Brimwood {

LevelJumpManager* LevelJumpManager::Current() {
  return dynamic_cast<LevelJumpManager*>(LevelManager::Instance.get());
}

void LevelJumpManager::OnTriggerStartEnter() {
  JumpGameManager* session = JumpGameManager::Current();
  // Driving back through the start once the jump has begun or the run is decided changes nothing.
  if (session == nullptr || session->isJumping || session->isTriggered) return;
  session->SetStartCounting(true);
  if (UIJumpGamePlayManager* screen = UIJumpGamePlayManager::Current()) {
    screen->ActiveCounterTimer(true);
    if (screen->getOutVehicle) screen->getOutVehicle->SetActive(false);
  }
}

void LevelJumpManager::OnTriggerEndEnter(engine::GameObject& endObject) {
  JumpGameManager* session = JumpGameManager::Current();
  // The same guard as at the start keeps a later contact from replacing triggerEnd, the point the
  // distance is measured from, in mid-jump.
  if (session == nullptr || session->isJumping || session->isTriggered) return;
  triggerEnd = endObject;
  session->SetStartCounting(false);
  session->SetJumping(true);
  if (UIJumpGamePlayManager* screen = UIJumpGamePlayManager::Current()) {
    screen->ActiveCounterTimer(false);
    screen->ActiveReward(true);
  }
}

void LevelJumpManager::OnGameStateChanged(GameState current, GameState /*last*/, const std::any& /*data*/) {
  if (current == GameState::WaitComplete) UnlockNextLevel();
}

void LevelJumpManager::UnlockNextLevel() {
  UserDataManager* progress = UserDataManager::Instance();
  const GameDataManager* catalogue = GameDataManager::Instance();
  if (progress == nullptr || catalogue == nullptr) return;
  const std::int32_t level = progress->GetCurrenJumpModeLevel();
  const auto count = static_cast<std::int32_t>(catalogue->GetJumpModeData().levelDatas.size());
  // Levels are compared as zero-based indexes. With 5 levels, landing on 3 while the highest is 3
  // stores 4; landing on 4 stores nothing, as 5 is past the end; replaying 1 leaves the highest at
  // 3.
  if (level >= progress->GetHighestJumpModeLevel() && level + 1 < count)
    progress->SetHighestJumpModeLevel(level + 1);
}

}  // namespace Base::Brimwood
