// The event widget of nitro used, in metres.
#pragma once

#include <string>

#include "gameplay/missions/EventContentController.h"

namespace Base::Brimwood {

class EventNitroMeter : public EventContentController {
 public:
  EventNitroMeter() { missionType = SubMissionGameData::ESubMissionType::NitroMeter; }

 protected:
  std::string Label() const override;
};

}  // namespace Base::Brimwood
