/*
 * Searches the try cars on each Update for the nearest one that can be offered. CarWithinReach
 * answers with its id or -1, and that one value decides both whether the button shows and which
 * car it gets.
 */
#include "frontend/widgets/TryCarOffer.h"

#include "engine/object/GameObject.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerCharacter.h"
#include "frontend/widgets/BtnWatchAdsPlayCarController.h"
#include "gameplay/rig/CarsManager.h"
#include "gameplay/rig/CharactersManager.h"
#include "gameplay/rig/ItemIdentifier.h"

namespace Base::Brimwood {
namespace {

/// The catalogue id of the nearest try car within `reach` of the walking character that is not yet lent.
std::int32_t CarWithinReach(float reach) {
  const CarsManager* cars = CarsManager::instance.get();
  const CharactersManager* characters = CharactersManager::instance.get();
  const engine::PlayerCharacter* walker = characters ? characters->SelectedCharacter() : nullptr;
  // A walker who is disabled or in a vehicle gets no offer, so entering a car hides the button.
  if (cars == nullptr || walker == nullptr || !walker->enabled() || walker->inVehicle()) return -1;
  std::int32_t nearest = -1;
  // Distances are compared squared, which spares the square root: a reach of 4 gives 16, and a car
  // 3 away scores 9.
  float best = reach * reach;
  for (const auto& car : cars->tryCars) {
    if (!car || !car->gameObject().activeInHierarchy()) continue;
    const auto* identifier = car->GetComponent<ItemIdentifier>();
    if (identifier == nullptr || cars->IsCarPlayable(identifier->id)) continue;
    const float distance = (car->transform().position() - walker->transform().position()).sqrMagnitude();
    // A car exactly at the reach still counts, and of two equally near cars the later in the list
    // wins.
    if (distance <= best) {
      best = distance;
      nearest = identifier->id;
    }
  }
  return nearest;
}

}  // namespace

void TryCarOffer::Update() {
  if (!button) return;
  const std::int32_t id = CarWithinReach(reach);
  engine::GameObject& shown = button->gameObject();
  if (shown.activeSelf() != (id >= 0)) shown.SetActive(id >= 0);
  // The id is written on every update while shown, since the button resets its carID when disabled
  // and the nearest car can change without a hide in between.
  if (id >= 0) button->SetCarID(id);
}

}  // namespace Base::Brimwood
