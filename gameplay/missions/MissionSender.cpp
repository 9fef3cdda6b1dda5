/*
 * Routes a report by the live session and its mode.
 */
#include "gameplay/missions/MissionSender.h"

#include "gameplay/ramp/RampGameManager.h"
#include "gameplay/spcity/SPCityGameManager.h"

namespace Base::Brimwood {

// A ramp session in another mode gives nullptr too, so callers need only one test.
RampGameManager* MissionSender::RampSession() {
  RampGameManager* session = RampGameManager::Current();
  return session != nullptr && session->CurrentMode() == ModeData::ModeType::DodiDere ? session : nullptr;
}

void MissionSender::SendCarReport(SubMissionGameData::ESubMissionType type, float value) {
  if (RampGameManager* session = RampSession()) {
    session->UpdateSubMissionsProgress(type, value);
  } else if (SPCityGameManager* city = SPCityGameManager::Current();
             city != nullptr && city->CurrentMode() == ModeData::ModeType::SpecialCity) {
    // Reached only without a Dodi Dere ramp session, so one report never goes to both.
    city->UpdateEvent(type, value);
  }
}

}  // namespace Base::Brimwood
