/*
 * Turns a wheel id into a mounted wheel: the catalogue gives the template's name, the resources
 * give the template and the car controller mounts it. On creation the id comes from the player's
 * progress if the car is owned. Mounting and storing are separate, so the garage can show a wheel
 * without saving it.
 */
#include "gameplay/rig/CarWheelChangeController.h"

#include <string>

#include "data/catalogue/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/log/Debug.h"
#include "engine/resources/Resources.h"
#include "engine/vehicle/CarController.h"
#include "gameplay/rig/ItemIdentifier.h"

namespace Base::Brimwood {

void CarWheelChangeController::Awake() {
  // Read first, since both the ownership check and GetUserWheel() depend on carID.
  if (const auto* identifier = GetComponent<ItemIdentifier>()) carID = identifier->id;
  const BaseItemData* item = GameDataManager::Instance()->GetItemData(ItemType::Car, carID);
  UserDataManager* progress = UserDataManager::Instance();
  const bool owned = item != nullptr && progress != nullptr && progress->IsItemUnlocked(*item);
  SetWheels(owned ? GetUserWheel() : 0);
}

void CarWheelChangeController::SetWheels(std::int32_t wheelID) {
  if (!carController) return;
  const std::string name = GameDataManager::Instance()->GetWheel(wheelID);
  // An empty name means the catalogue gave no wheel, so no load is tried; the log names the
  // template only when there was one to look for.
  const engine::Prefab* wheel = name.empty() ? nullptr : engine::Resources::LoadTemplate(name);
  if (wheel == nullptr) {
    engine::Debug::LogError("CarWheelChangeController: no wheel template for wheel " +
                            std::to_string(wheelID) + (name.empty() ? std::string() : " ('" + name + "')"));
    return;
  }
  carController->SetWheelModel(*wheel);
}

std::int32_t CarWheelChangeController::GetUserWheel() const {
  // Falls back to wheel 0 without progress data, the same wheel an unowned car gets.
  UserDataManager* progress = UserDataManager::Instance();
  return progress ? progress->GetCarWheelID(carID) : 0;
}

void CarWheelChangeController::SetUserWheels(std::int32_t wheelID) const {
  // Only records the choice; SetWheels() is what changes the car.
  if (UserDataManager* progress = UserDataManager::Instance()) progress->SetCarWheel(carID, wheelID);
}

}  // namespace Base::Brimwood
