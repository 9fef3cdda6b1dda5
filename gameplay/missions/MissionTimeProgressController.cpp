/*
 * Sends the frame's time through the session instead of adding it here, so the registered panel's
 * kind decides whether it counts, then redraws this panel's own total.
 */
#include "gameplay/missions/MissionTimeProgressController.h"

#include "engine/app/Time.h"
#include "engine/ui/Format.h"
#include "gameplay/ramp/RampGameManager.h"

namespace Base::Brimwood {

void MissionTimeProgressController::Update() {
  if (RampGameManager* session = RampGameManager::Current())
    session->UpdateMainMissionProgress(MainMissionGameData::EMainMissionType::Time,
                                       engine::Time::deltaTime());
  UpdateProgressText(engine::ui::Format::Time(currentProgress, "mm\\:ss\\:fff"));
}

}  // namespace Base::Brimwood
