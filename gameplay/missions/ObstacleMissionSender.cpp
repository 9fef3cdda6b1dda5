/*
 * Trigger and collision contacts both end in Send, which passes one report per obstacle to the sub
 * missions and the main mission.
 */
#include "gameplay/missions/ObstacleMissionSender.h"

#include "engine/physics/Collision.h"
#include "gameplay/level/PlayerContact.h"
#include "gameplay/missions/MissionSender.h"
#include "gameplay/ramp/RampGameManager.h"

namespace Base::Brimwood {

void ObstacleMissionSender::OnTriggerEnter(engine::Collider& other) {
  Send(other);
}

void ObstacleMissionSender::OnCollisionEnter(const engine::Collision& collision) {
  Send(collision.collider());
}

void ObstacleMissionSender::Send(const engine::Collider& other) {
  if (isSended || !IsPlayer(other)) return;
  // Set before the session is looked up, so a touch without a Dodi Dere session, or before the
  // start line, still uses up the report.
  isSended = true;
  RampGameManager* session = MissionSender::RampSession();
  if (session == nullptr) return;
  session->UpdateSubMissionsProgress(SubMissionGameData::ESubMissionType::ObstacleCrash,
                                     static_cast<float>(obstacleValue));
  session->UpdateMainMissionProgress(MainMissionGameData::EMainMissionType::Point,
                                     static_cast<float>(pointValue));
}

}  // namespace Base::Brimwood
