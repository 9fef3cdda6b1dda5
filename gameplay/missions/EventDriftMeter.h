// The event widget of the distance drifted, in metres.
#pragma once

#include <string>

#include "gameplay/missions/EventContentController.h"

namespace Base::Brimwood {

class EventDriftMeter : public EventContentController {
 public:
  EventDriftMeter() { missionType = SubMissionGameData::ESubMissionType::Drift; }

 protected:
  std::string Label() const override;
};

}  // namespace Base::Brimwood
