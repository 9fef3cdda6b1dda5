#include "gameplay/spcity/CarsSpecialCityManager.h"

#include "data/progress/UserDataManager.h"
#include "engine/app/Random.h"
#include "engine/log/Debug.h"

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
  carSpawnPosition =
      carSlots[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(carSlots.size())))];
  currentCar = CreateCar(id, *carSpawnPosition);
  // Playable, so the player can get back in after getting out.
  if (currentCar) playableCars.push_back(currentCar);
}

}  // namespace Base::Brimwood
