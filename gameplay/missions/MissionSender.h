// The base of the components that report what the player does to the session's missions. Reports go to
// the ramp session while the session's mode is Dodi Dere; the car's drift and air time also go to the
// Special City session's events while the mode is Special City.
#pragma once

#include "data/catalogue/SubMissionGameData.h"
#include "engine/object/Behaviour.h"

namespace Base::Brimwood {

class RampGameManager;

class MissionSender : public engine::Behaviour {
 public:
  virtual void SendMissionAmount() {}

  /// The ramp session when the current mode is Dodi Dere, else nullptr.
  static RampGameManager* RampSession();
  /// A report of the car's own senders: the ramp session's sub missions in Dodi Dere, the city session's
  /// events in Special City; other modes hear nothing.
  static void SendCarReport(SubMissionGameData::ESubMissionType type, float value);
};

}  // namespace Base::Brimwood
