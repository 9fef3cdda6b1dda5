/*
 * Sorts the catalogue's cars into owned and locked, then builds them at the scene's slots. Up to
 * two random locked cars are placed first, because their slots are taken out of the list before
 * the owned cars fill it from the front. Cars in playableCars are the ones the rest of the game
 * may use; a try car joins them once its rewarded video succeeds. That step arrives through a
 * callback, so it checks again that the manager and the car still exist.
 */
#include "gameplay/rig/CarsManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "ads/AdsManager.h"
#include "core/Constant.h"
#include "core/SingleInstance.h"
#include "data/catalogue/GameDataManager.h"
#include "data/progress/UserDataManager.h"
#include "engine/app/Random.h"
#include "engine/log/Debug.h"
#include "engine/object/World.h"
#include "engine/resources/Resources.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerCharacter.h"
#include "gameplay/rig/CarAdsController.h"
#include "gameplay/rig/CharactersManager.h"
#include "gameplay/rig/ItemIdentifier.h"
#include "gameplay/rig/PlayerVehicleEntry.h"

namespace Base::Brimwood {
namespace {

// Zero-based index into carSlots, so the first three slots stay with owned cars.
constexpr std::size_t kFirstTrySlot = 3;
constexpr std::size_t kMaxTryCars = 2;

std::int32_t CarId(const engine::CarController& car) {
  const auto* identifier = car.GetComponent<ItemIdentifier>();
  // -1 marks a car without an identifier, so that it does not match catalogue car 0.
  return identifier ? identifier->id : -1;
}

}  // namespace

void CarsManager::Awake() {
  ClaimInstance(instance, *this, InstanceRule::LatestWins);
  transform().SetParent(nullptr);
}

void CarsManager::Start() {
  SpawnCars();
}

// Call it once per manager: the id lists are appended to without being cleared, and carSlots loses
// entries.
void CarsManager::SpawnCars() {
  UserDataManager* progress = UserDataManager::Instance();
  for (const CarItemData& car : GameDataManager::Instance()->GetCarData().itemDatas) {
    (progress && progress->IsItemUnlocked(car) ? idCarsUnlocked : idCarsNotUnlocked).push_back(car.id);
  }

  if (!idCarsNotUnlocked.empty()) {
    std::vector<std::pair<float, std::int32_t>> shuffled;
    for (std::int32_t id : idCarsNotUnlocked) shuffled.emplace_back(engine::Random::value(), id);
    // Sorting by a random key drawn for each id shuffles the locked cars. Only the key is
    // compared, so equal keys keep catalogue order.
    std::stable_sort(shuffled.begin(), shuffled.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    // With a single locked car only one is placed.
    const std::size_t count = std::min(kMaxTryCars, shuffled.size());
    for (std::size_t i = 0; i < count; ++i) {
      if (kFirstTrySlot + i >= carSlots.size() || !carSlots[kFirstTrySlot + i]) {
        engine::Debug::LogError("CarsManager: no car slot " + std::to_string(kFirstTrySlot + i) +
                                " for try car " + std::to_string(shuffled[i].second));
        continue;
      }
      engine::CarController* car = CreateCar(shuffled[i].second, *carSlots[kFirstTrySlot + i]);
      if (car == nullptr) continue;
      tryCars.emplace_back(car);
      if (auto* ads = car->GetComponent<CarAdsController>()) ads->ActiveAdsGO(true);
    }
    // The owned cars skip the try cars' places.
    for (std::size_t i = 0; i < tryCars.size() && kFirstTrySlot < carSlots.size(); ++i)
      carSlots.erase(carSlots.begin() + static_cast<std::ptrdiff_t>(kFirstTrySlot));
  }

  // Index k now runs over the shortened list. With six slots and two try cars placed, old slots 0,
  // 1, 2 and 5 remain, so the fourth owned car stands at old slot 5. A car whose slot is missing
  // is logged and skipped, and the loop goes on.
  for (std::size_t k = 0; k < idCarsUnlocked.size(); ++k) {
    if (k >= carSlots.size() || !carSlots[k]) {
      engine::Debug::LogError("CarsManager: no car slot " + std::to_string(k) + " for car " +
                              std::to_string(idCarsUnlocked[k]));
      continue;
    }
    if (engine::CarController* car = CreateCar(idCarsUnlocked[k], *carSlots[k]))
      playableCars.emplace_back(car);
  }
}

engine::CarController* CarsManager::CreateCar(std::int32_t id, const engine::Transform& slot) {
  const std::string name = Constant::CarTemplate(id);
  const engine::Prefab* prefab = engine::Resources::LoadTemplate(name);
  if (prefab == nullptr) {
    engine::Debug::LogError("CarsManager: no car template '" + name + "'");
    return nullptr;
  }
  engine::GameObject& object = engine::Instantiate(*prefab, &transform());
  auto* car = object.GetComponent<engine::CarController>();
  // The slot's local rotation is turned by the manager's own, while the position is taken from the
  // slot in world space.
  const engine::Quaternion rotation = transform().rotation() * slot.localRotation();
  // A car is moved through its controller; an object without one is placed by its transform, and
  // the nullptr returned keeps it out of the callers' lists.
  if (car) {
    car->Teleport(slot.position(), rotation);
  } else {
    object.transform().SetPosition(slot.position());
    object.transform().SetRotation(rotation);
  }
  return car;
}

bool CarsManager::IsCarPlayable(std::int32_t id) const {
  return std::any_of(playableCars.begin(), playableCars.end(), [&](const auto& car) {
    // The reference is tested first because a listed car may have been destroyed since.
    return car && CarId(*car) == id && car->gameObject().activeInHierarchy();
  });
}

void CarsManager::TryCar(std::int32_t id) {
  // The callback holds this reference instead of a bare pointer, so it can tell when the manager
  // is gone by the time the video ends.
  engine::Ref<CarsManager> self(*this);
  Ads::AdsManager::ShowVideoReward(
      [self, id](Ads::AdEvent event, Ads::AdType) {
        // Any event other than a successful showing leaves the car locked.
        if (event != Ads::AdEvent::ShowSuccess || !self) return;
        // The car is searched for again by id here, since it may have been destroyed while the
        // video ran.
        auto it = std::find_if(self->tryCars.begin(), self->tryCars.end(),
                               [&](const auto& car) { return car && CarId(*car) == id; });
        if (it == self->tryCars.end()) return;
        engine::CarController& car = **it;
        self->playableCars.emplace_back(car);
        if (auto* ads = car.GetComponent<CarAdsController>()) ads->ActiveAdsGO(false);
        // Without a selected character the car still becomes playable, but nobody is put into it.
        // Entering this way skips the distance check used for the enter key.
        CharactersManager* characters = CharactersManager::instance.get();
        if (engine::PlayerCharacter* player = characters ? characters->SelectedCharacter() : nullptr)
          PlayerVehicleEntry::Enter(*player, car);
      },
      "TryCar", "default");
}

}  // namespace Base::Brimwood
