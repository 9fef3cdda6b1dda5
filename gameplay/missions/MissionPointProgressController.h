// The Point panel of the ramp screen: shows the points gathered (obstacles hit) in the default number
// format.
#pragma once

#include "gameplay/missions/MissionProgressController.h"

namespace Base::Brimwood {

class MissionPointProgressController : public MissionProgressController {
 public:
  MissionPointProgressController() { missionType = MainMissionGameData::EMainMissionType::Point; }

  void UpdateCurrentProgress(MainMissionGameData::EMainMissionType type, float value) override;
};

}  // namespace Base::Brimwood
