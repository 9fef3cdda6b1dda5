// The event widget of obstacles hit.
#pragma once

#include <string>

#include "gameplay/missions/EventContentController.h"

namespace Base::Brimwood {

class EventObstacleCrash : public EventContentController {
 public:
  EventObstacleCrash() { missionType = SubMissionGameData::ESubMissionType::ObstacleCrash; }

 protected:
  std::string Label() const override;
};

}  // namespace Base::Brimwood
