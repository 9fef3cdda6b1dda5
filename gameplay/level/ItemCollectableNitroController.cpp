/*
 * Adds the nitro before the base action runs; with no current car the pick-up is used up all the
 * same.
 */
#include "gameplay/level/ItemCollectableNitroController.h"

#include "core/Constant.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicles.h"

namespace Base::Brimwood {

void ItemCollectableNitroController::CollectedAction() {
  if (engine::CarController* car = engine::PlayerVehicles::current())
    car->AddNitro(Constant::COLLECTABLE_ITEM_NITRO_VALUE);
  CollectableItemController::CollectedAction();
}

}  // namespace Base::Brimwood
