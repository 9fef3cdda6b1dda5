// The event widget of time in the air, in seconds.
#pragma once

#include <string>

#include "gameplay/missions/EventContentController.h"

namespace Base::Brimwood {

class EventAirTime : public EventContentController {
 public:
  EventAirTime() { missionType = SubMissionGameData::ESubMissionType::AirTime; }

 protected:
  std::string Label() const override;
};

}  // namespace Base::Brimwood
