/*
 * Keeps the running total of one main mission kind: the session forwards reports without looking
 * at their kind to the panel that registered last, and the type test here drops those of another
 * kind.
 */
#include "gameplay/missions/MissionProgressController.h"

#include "gameplay/ramp/RampGameManager.h"

namespace Base::Brimwood {

void MissionProgressController::OnEnable() {
  if (RampGameManager* session = RampGameManager::Current()) session->mainMissionProgressController = *this;
}

void MissionProgressController::UpdateCurrentProgress(MainMissionGameData::EMainMissionType type,
                                                      float value) {
  const RampGameManager* session = RampGameManager::Current();
  if (session == nullptr || !session->IsMainMissionStarted() || type != missionType) return;
  currentProgress += value;
}

void MissionProgressController::UpdateProgressText(const std::string& text) {
  if (progressText) progressText->SetText(text);
}

}  // namespace Base::Brimwood
