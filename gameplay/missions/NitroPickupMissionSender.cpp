/*
 * Turns the player's touch on the pick-up into a report of 1, which the session drops while the
 * main mission is not running.
 */
#include "gameplay/missions/NitroPickupMissionSender.h"

#include "gameplay/level/PlayerContact.h"
#include "gameplay/ramp/RampGameManager.h"

namespace Base::Brimwood {

void NitroPickupMissionSender::OnTriggerEnter(engine::Collider& other) {
  if (IsPlayer(other)) SendMissionAmount();
}

void NitroPickupMissionSender::SendMissionAmount() {
  if (RampGameManager* session = RampSession())
    session->UpdateSubMissionsProgress(SubMissionGameData::ESubMissionType::NitroPickup, 1);
}

}  // namespace Base::Brimwood
