// The Time panel of the ramp screen: each frame the frame's scaled time goes to the main mission through
// the session, so it counts only between the start and finish lines and not while paused; shown as
// "mm:ss:fff".
#pragma once

#include "gameplay/missions/MissionProgressController.h"

namespace Base::Brimwood {

class MissionTimeProgressController : public MissionProgressController {
 public:
  MissionTimeProgressController() { missionType = MainMissionGameData::EMainMissionType::Time; }

  void Update() override;
};

}  // namespace Base::Brimwood
