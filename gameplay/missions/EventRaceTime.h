// The event widget of the race time.
#pragma once

#include <string>

#include "gameplay/missions/EventContentController.h"

namespace Base::Brimwood {

class EventRaceTime : public EventContentController {
 public:
  EventRaceTime() { missionType = SubMissionGameData::ESubMissionType::RaceTime; }

 protected:
  std::string Label() const override;
};

}  // namespace Base::Brimwood
