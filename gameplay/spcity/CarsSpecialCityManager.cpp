/*
 * Fills the city's single car position: dead slots are dropped, one of the rest is drawn, and the
 * saved car is created there, made playable and given its mission senders.
 */
#include "gameplay/spcity/CarsSpecialCityManager.h"

#include "data/progress/UserDataManager.h"
#include "engine/app/Random.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "gameplay/missions/DriftMissionSender.h"
#include "gameplay/missions/OnAirMissionSender.h"

namespace Base::Brimwood {

CarsSpecialCityManager* CarsSpecialCityManager::Current() {
  return dynamic_cast<CarsSpecialCityManager*>(CarsManager::instance.get());
}

void CarsSpecialCityManager::SpawnCars() {
  std::erase_if(carSlots, [](const engine::Ref<engine::Transform>& slot) { return !slot; });
  if (carSlots.empty()) {
    engine::Debug::LogError("CarsSpecialCityManager: no car slot in the city");
    return;
  }
  const UserDataManager* progress = UserDataManager::Instance();
  const std::int32_t id = progress ? progress->GetCurrentCar() : 0;
  // The chosen slot is kept as a member because SPCityGameManager::RespawnCar teleports the car
  // back to it.
  carSpawnPosition =
      carSlots[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(carSlots.size())))];
  currentCar = CreateCar(id, *carSpawnPosition);
  if (!currentCar) return;
  // Playable, so the player can get back in after getting out.
  playableCars.push_back(currentCar);
  // The city pays for drifting and flying: the car reports both.
  engine::GameObject& car = currentCar->gameObject();
  // Each sender is added only if the car lacks it, since a second copy on the same object would
  // report the same drift or flight twice.
  if (car.GetComponent<DriftMissionSender>() == nullptr) car.AddComponent<DriftMissionSender>();
  if (car.GetComponent<OnAirMissionSender>() == nullptr) car.AddComponent<OnAirMissionSender>();
}

}  // namespace Base::Brimwood
