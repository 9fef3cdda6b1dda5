// The event widget of nitro pick-ups taken.
#pragma once

#include <string>

#include "gameplay/missions/EventContentController.h"

namespace Base::Brimwood {

class EventNitroPicker : public EventContentController {
 public:
  EventNitroPicker() { missionType = SubMissionGameData::ESubMissionType::NitroPickup; }

 protected:
  std::string Label() const override;
};

}  // namespace Base::Brimwood
