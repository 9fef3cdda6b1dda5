#include "frontend/garage/MainMenuInstance.h"

#include <optional>
#include <string>
#include <vector>

#include "core/Constant.h"
#include "data/catalogue/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/log/Debug.h"
#include "engine/object/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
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

/// The name tag stands on the floor in front of the model, towards the garage views (which look from +Z):
/// below the model in the picture, where no screen widget is, whatever the model's height.
constexpr float kTagLift = 0.2f;
constexpr float kTagGap = 0.5f;

/// Where the tag names `model`, in the space of `frame` (world space without one): centred in front of
/// the box round its meshes; in front of `stand` for a model without meshes.
engine::Vector3 TagSpot(const engine::GameObject* model, const engine::Transform& stand,
                        const engine::Transform* frame) {
  const auto into = [frame](engine::Vector3 world) {
    return frame ? frame->InverseTransformPoint(world) : world;
  };
  std::vector<engine::MeshRenderer*> parts;
  if (model) parts = model->GetComponentsInChildren<engine::MeshRenderer>();
  std::optional<engine::Bounds> box;
  for (const engine::MeshRenderer* part : parts) {
    if (!part->mesh || part->mesh->vertices().empty()) continue;
    const engine::Bounds local = part->mesh->bounds();
    for (int corner = 0; corner < 8; ++corner) {
      const engine::Vector3 p{corner & 1 ? local.max().x : local.min().x,
                              corner & 2 ? local.max().y : local.min().y,
                              corner & 4 ? local.max().z : local.min().z};
      const engine::Vector3 at = into(part->transform().TransformPoint(p));
      if (!box) box = engine::Bounds(at, {});
      box->Encapsulate(at);
    }
  }
  const engine::Vector3 base = into(stand.position());
  if (!box) return {base.x, base.y + kTagLift, base.z + kTagGap};
  return {box->center.x, base.y + kTagLift, box->max().z + kTagGap};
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
      break;
    case ItemType::Character:
      StandModel(Constant::CharacterTemplate(item.id), charContainer);
      break;
    case ItemType::None:
      return;
  }
  UpdateNameTag();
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
  tagged_ = state == Constant::CarGaraCM         ? ItemType::Car
            : state == Constant::CharacterGaraCM ? ItemType::Character
                                                 : ItemType::None;
  UpdateNameTag();
}

void MainMenuInstance::UpdateNameTag() {
  if (!nameTag) return;
  const bool car = tagged_ == ItemType::Car;
  const BaseItemData* item = car ? currentCar : tagged_ == ItemType::Character ? currentChar : nullptr;
  const engine::Ref<engine::Transform>& stand = car ? carContainer : charContainer;
  nameTag->gameObject().SetActive(item != nullptr && stand);
  if (item == nullptr || !stand) return;
  nameTag->SetText(item->itemName);
  // In the tag's parent's space (the turntable's in the showroom), so a turn under way changes nothing.
  const engine::GameObject* model = stand->childCount() > 0 ? &stand->GetChild(0).gameObject() : nullptr;
  engine::Transform& tag = nameTag->transform();
  tag.SetLocalPosition(TagSpot(model, *stand, tag.parent()));
}

void MainMenuInstance::EnableTurntable(bool enabled) {
  if (containerRotationController) containerRotationController->SetEnabled(enabled);
}

}  // namespace Base::Brimwood
