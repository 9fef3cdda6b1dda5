/*
 * Adds the ramp run's missions and stars to the shared pause popup. Enabling fills them from the
 * current session and disabling clears them, each after the base has handled the buttons. Restart
 * likewise lets the base reset the game before the level is reloaded.
 */
#include "frontend/UIPauseRampController.h"

#include "core/GameStateManager.h"
#include "frontend/MissionStars.h"
#include "frontend/MissionTexts.h"
#include "frontend/ResultLoads.h"
#include "gameplay/ramp/RampGameManager.h"

namespace Base::Brimwood {

void UIPauseRampController::OnEnable() {
  UIPauseBase::OnEnable();
  FetchData();
}

void UIPauseRampController::OnDisable() {
  UIPauseBase::OnDisable();
  Clear();
}

void UIPauseRampController::ListenerRestart() {
  UIPauseBase::ListenerRestart();
  ReloadRampLevel();
}

void UIPauseRampController::FetchData() {
  const GameState state = GameStateManager::CurrentState();
  if (state == GameState::Main || state == GameState::None) return;
  const RampGameManager* session = RampGameManager::Current();
  const LevelData* level = session ? session->GetLevelData() : nullptr;
  // With no session or level the lines and stars are left untouched.
  if (level == nullptr) return;
  const std::vector<std::string> texts = MainMissionTexts(level->mainMission);
  // Lines beyond the goals are blanked, not hidden: with three lines and two goals the third
  // becomes "".
  for (std::size_t i = 0; i < mainMissionTxt.size(); ++i)
    if (mainMissionTxt[i]) mainMissionTxt[i]->SetText(i < texts.size() ? texts[i] : "");
  GetMainMissionStar();
  SubMissionStar();
}

void UIPauseRampController::GetMainMissionStar() {
  const RampGameManager* session = RampGameManager::Current();
  // Without a session the popup shows 0 main stars.
  ShowStars(mainMissionStars, session ? session->OnTrackMainMissionStars() : 0);
}

void UIPauseRampController::SubMissionStar() {
  if (const RampGameManager* session = RampGameManager::Current())
    ShowSubMissions(*session, subMissionStars, subMissionTxt);
}

void UIPauseRampController::Clear() {
  ClearMissions(mainMissionStars, mainMissionTxt);
  ClearMissions(subMissionStars, subMissionTxt);
}

}  // namespace Base::Brimwood
