/*
 * Sends the frame's time as air time for each frame that passes the tests in Update, leaving the
 * summing to the receiving session.
 */
#include "gameplay/missions/OnAirMissionSender.h"

#include "core/GameStateManager.h"
#include "engine/app/Time.h"
#include "engine/object/GameObject.h"

namespace Base::Brimwood {

void OnAirMissionSender::Awake() {
  if (!car) car = GetComponent<engine::CarController>();
}

void OnAirMissionSender::Update() {
  if (!car || GameStateManager::CurrentState() != GameState::Play) return;
  for (int wheel = 0; wheel < car->wheelCount(); ++wheel) {
    // One grounded wheel is enough to stop the count for this frame.
    if (car->IsWheelGrounded(wheel)) return;
  }
  if (car->speed() <= kMinSpeed) return;
  SendCarReport(SubMissionGameData::ESubMissionType::AirTime, engine::Time::deltaTime());
}

}  // namespace Base::Brimwood
