#include "frontend/garage/MainMenuInstance.h"

#include <string>

#include "core/Constant.h"
#include "data/catalogue/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/log/Debug.h"
#include "engine/object/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/resources/Resources.h"
#include "gameplay/camera/Rotation.h"
#include "gameplay/camera/StateDrivenCameraController.h"
#include "gameplay/rig/CarWheelChangeController.h"

namespace Base::Brimwood {
namespace {

void EmptyContainer(const engine::Ref<engine::Transform>& box) {
  if (!box) return;
  while (box->childCount() > 0) engine::DestroyImmediate(box->GetChild(0).gameObject());
}

/// Builds the template `name` under `box`, at rest: no body falls, no collider touches the showroom.
engine::GameObject* StandModel(const std::string& name, const engine::Ref<engine::Transform>& box) {
  const engine::Prefab* prefab = engine::Resources::LoadTemplate(name);
  if (prefab == nullptr || !box) {
    engine::Debug::LogError("MainMenuInstance: no model '" + name + "'");
    return nullptr;
  }
  engine::GameObject& model = engine::Instantiate(*prefab, box.get());
  for (auto* body : model.GetComponentsInChildren<engine::Rigidbody>(true)) body->SetKinematic(true);
  for (auto* collider : model.GetComponentsInChildren<engine::Collider>(true)) collider->SetEnabled(false);
  model.transform().SetLocalPosition({0, 0, 0});
  model.transform().SetLocalScale({1, 1, 1});
  return &model;
}

}  // namespace

void MainMenuInstance::Awake() {
  if (!instance) instance = *this;
}

void MainMenuInstance::OnDestroy() {
  if (instance.get() == this) instance = nullptr;
}

void MainMenuInstance::ShowSelectedItems() {
  const GameDataManager* catalogue = GameDataManager::Instance();
  const UserDataManager* progress = UserDataManager::Instance();
  if (catalogue == nullptr || progress == nullptr) return;
  if (const BaseItemData* car = catalogue->GetItemData(ItemType::Car, progress->GetCurrentCar()))
    ChangeModels(*car);
  if (const BaseItemData* character =
          catalogue->GetItemData(ItemType::Character, progress->GetCurrentCharacter()))
    ChangeModels(*character);
}

void MainMenuInstance::ChangeModels(const BaseItemData& item) {
  if (item.itemType == ItemType::Car) {
    if (currentCar == &item) return;
    currentCar = &item;
  } else if (item.itemType == ItemType::Character) {
    if (currentChar == &item) return;
    currentChar = &item;
  }
  DeleteCurrentModel(item);
  switch (item.itemType) {
    case ItemType::Wheel:
      if (currentCarGO_)
        if (auto* wheels = currentCarGO_->GetComponent<CarWheelChangeController>())
          wheels->SetWheels(item.id);
      return;
    case ItemType::Car:
      currentCarGO_ = nullptr;
      if (engine::GameObject* car = StandModel(Constant::CarTemplate(item.id), carContainer)) {
        currentCarGO_ = *car;
        // A car's origin is its body's centre and its shadow sits where the wheels touch: lifted by that
        // much, the car stands on the showroom floor.
        if (engine::Transform* shadow = car->transform().Find("shadow")) {
          car->transform().SetLocalPosition({0, -shadow->localPosition().y, 0});
          shadow->gameObject().SetActive(false);
        }
      }
      return;
    case ItemType::Character:
      StandModel(Constant::CharacterTemplate(item.id), charContainer);
      return;
    case ItemType::None:
      return;
  }
}

void MainMenuInstance::DeleteCurrentModel(const BaseItemData& item) {
  if (item.itemType == ItemType::Car) EmptyContainer(carContainer);
  if (item.itemType == ItemType::Character) EmptyContainer(charContainer);
}

void MainMenuInstance::ActiveGarage(bool isActive) {
  if (garage) garage->SetActive(isActive);
}

void MainMenuInstance::ChangeCamera(std::string_view state) {
  if (GaraCMController) GaraCMController->ChangeState(state);
}

void MainMenuInstance::EnableTurntable(bool enabled) {
  if (containerRotationController) containerRotationController->SetEnabled(enabled);
}

}  // namespace Base::Brimwood
