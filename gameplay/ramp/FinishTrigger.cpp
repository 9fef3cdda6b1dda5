#include "gameplay/ramp/FinishTrigger.h"

#include "engine/object/GameObject.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "gameplay/level/PlayerContact.h"
#include "gameplay/ramp/RampGameManager.h"

namespace Base::Brimwood {
namespace {

/// More free respawns left than this: none was spent.
constexpr std::int32_t kRespawnsLeftOnAPerfectRun = 4;

}  // namespace

void FinishTrigger::OnTriggerEnter(engine::Collider& other) {
  if (!IsPlayer(other)) return;
  gameObject().SetActive(false);
  engine::PlayerVehicles::SetControllable(false);
  RampGameManager* session = RampGameManager::Current();
  if (session == nullptr) return;
  session->UpdateSubMissionsProgress(SubMissionGameData::ESubMissionType::RaceTime,
                                     session->CurrentPlayTime());
  if (session->AmountRespawn() > kRespawnsLeftOnAPerfectRun)
    session->UpdateSubMissionsProgress(SubMissionGameData::ESubMissionType::PerfectLevel, 1);
  // Teleporting to where it stands resets its motion: the car stops on the line.
  if (engine::CarController* car = engine::PlayerVehicles::current())
    car->Teleport(car->transform().position(), car->transform().rotation());
  session->End();
  session->IsMainMissionStarted(false);
}

}  // namespace Base::Brimwood
