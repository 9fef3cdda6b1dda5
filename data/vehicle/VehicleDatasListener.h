// Shows the live collection's current vehicle: its model under this object, with the model's wheel and paint
// listeners switched on and given the vehicle's wheel and paint when it is owned.
#pragma once

#include <optional>

#include "data/vehicle/VehicleBase.h"
#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Base {

class VehicleDatasListener : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> currentGO;
  std::optional<VehicleBase> currentData;
  /// Shows the parts even on a vehicle the player does not own (a garage preview, say).
  bool isOwner = false;

  void Awake() override;
  void OnDestroy() override;
  /// Replaces the shown model by `vehicle`'s; the old one goes even when the new one has no template.
  void OnDataChanged(VehicleBase& vehicle);

 private:
  engine::ScopedConnection connection_;
};

}  // namespace Base
