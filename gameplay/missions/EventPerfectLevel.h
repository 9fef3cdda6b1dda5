// The event widget of a run without a fall.
#pragma once

#include <string>

#include "gameplay/missions/EventContentController.h"

namespace Base::Brimwood {

class EventPerfectLevel : public EventContentController {
 public:
  EventPerfectLevel() { missionType = SubMissionGameData::ESubMissionType::PerfectLevel; }

 protected:
  std::string Label() const override;
};

}  // namespace Base::Brimwood
