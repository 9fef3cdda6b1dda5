/*
 * Sums reports by kind in one list, from which the ramp session later judges its sub missions.
 */
#include "gameplay/missions/SubMissionsProgressController.h"

#include <algorithm>

#include "gameplay/ramp/RampGameManager.h"
#include "gameplay/spcity/SPCityGameManager.h"

namespace Base::Brimwood {

void SubMissionsProgressController::Start() {
  if (RampGameManager* session = RampGameManager::Current()) session->subMissionsProgressController = *this;
  if (SPCityGameManager* city = SPCityGameManager::Current()) city->_eventController = *this;
}

void SubMissionsProgressController::UpdateCurrentProgress(SubMissionGameData::ESubMissionType type,
                                                          float value) {
  // Without a ramp session the test is skipped, so city reports count at once.
  if (const RampGameManager* session = RampGameManager::Current();
      session && !session->IsMainMissionStarted())
    return;
  auto entry = std::find_if(missions.begin(), missions.end(),
                            [type](const SubMissionGameData& m) { return m.missionType == type; });
  // Inserting can move the list's storage, so entry takes the returned iterator and the addition
  // below works on the new element. Reports of 0.5 and then 0.25 of one kind leave a single entry
  // holding 0.75.
  if (entry == missions.end()) entry = missions.insert(missions.end(), SubMissionGameData{type, 0});
  entry->missionValue += value;
}

float SubMissionsProgressController::GetCurrentProgress(SubMissionGameData::ESubMissionType type) const {
  auto entry = std::find_if(missions.begin(), missions.end(),
                            [type](const SubMissionGameData& m) { return m.missionType == type; });
  return entry == missions.end() ? 0 : entry->missionValue;
}

}  // namespace Base::Brimwood
