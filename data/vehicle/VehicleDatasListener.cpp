/*
 * Swaps the displayed vehicle model on each change event of the vehicle collection. Awake
 * subscribes and then shows the current vehicle itself, and both paths end in OnDataChanged, which
 * builds the model before handing its parts to the nested listeners.
 */
#include "data/vehicle/VehicleDatasListener.h"

#include "data/profile/DataManager.h"
#include "data/vehicle/PaintDatasListener.h"
#include "data/vehicle/WheelDatasListener.h"
#include "engine/object/World.h"

namespace Base {

void VehicleDatasListener::Awake() {
  connection_ =
      ItemDatas<VehicleBase>::OnChanged.Add([this](VehicleBase& vehicle) { OnDataChanged(vehicle); });
  // A vehicle made current before this subscription raises no event here, so it is fetched
  // directly.
  if (currentGO || !DataManager::VehicleDatas) return;
  if (VehicleBase* vehicle = DataManager::VehicleDatas->current()) OnDataChanged(*vehicle);
}

void VehicleDatasListener::OnDestroy() {
  // The handler captures this object and must not outlive it.
  connection_ = {};
}

void VehicleDatasListener::OnDataChanged(VehicleBase& vehicle) {
  if (engine::GameObject* shown = currentGO.get()) engine::Destroy(*shown);
  // Cleared before the template check, so the early return leaves no reference to the destroyed
  // model.
  currentGO = nullptr;
  currentData = vehicle;
  const engine::Prefab* model = vehicle.Template();
  if (model == nullptr) return;
  engine::GameObject& made = engine::Instantiate(*model, &transform());
  currentGO = made;
  if (!vehicle.isOwner && !isOwner) return;
  if (auto* wheels = made.GetComponentInChildren<WheelDatasListener>(true)) {
    wheels->isListener(true);
    if (DataManager::WheelDatas) {
      if (WheelBase* wheel = vehicle.wheelTemplate(*DataManager::WheelDatas)) wheels->OnDataChanged(*wheel);
    }
  }
  if (auto* paint = made.GetComponentInChildren<PaintDatasListener>(true)) {
    paint->isListener(true);
    if (DataManager::PaintDatas) {
      if (PaintBase* colour = vehicle.paintTemplate(*DataManager::PaintDatas)) paint->OnDataChanged(*colour);
    }
  }
}

}  // namespace Base
