// On a nitro pick-up: reports one NitroPickup when the player's car takes it.
#pragma once

#include "gameplay/missions/MissionSender.h"

namespace Base::Brimwood {

class NitroPickupMissionSender : public MissionSender {
 public:
  void OnTriggerEnter(engine::Collider& other) override;
  void SendMissionAmount() override;
};

}  // namespace Base::Brimwood
