/*
 * Drives the selected character on foot and moves it in and out of cars. Each update reads one
 * driving input: inside a car only the enter/exit press matters here, while on foot the throttle
 * walks, the steering turns and the press looks for a car in reach. Enter() and Exit() change the
 * character first and the on-screen controls afterwards, and CarsManager uses the same Enter()
 * after a rewarded video. The cars come from the live manager's playableCars, so a locked car
 * cannot be entered by the key.
 */
#include "gameplay/rig/PlayerVehicleEntry.h"

#include "engine/input/Input.h"
#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerCharacter.h"
#include "gameplay/hud/UIGamePlayManager.h"
#include "gameplay/rig/CarsManager.h"
#include "gameplay/rig/CharactersManager.h"

namespace Base::Brimwood {
namespace {

void ShowControls(bool isCharacter) {
  // Does nothing when no gameplay screen exists, so entering and leaving still work without one.
  if (UIGamePlayManager* screen = UIGamePlayManager::Instance.get()) screen->SwitchControl(isCharacter);
}

}  // namespace

void PlayerVehicleEntry::Update() {
  CharactersManager* characters = CharactersManager::instance.get();
  engine::PlayerCharacter* character = characters ? characters->SelectedCharacter() : nullptr;
  if (character == nullptr || !character->enabled()) return;
  const engine::DrivingInput input = engine::Input::driving();
  if (character->inVehicle()) {
    if (input.enterExit) Exit(*character);
    // Returns even without a press, so the throttle and steering do not also walk the character
    // while it rides.
    return;
  }
  character->Move(character->transform().forward() * input.throttle);
  character->Turn(input.steer);
  if (!input.enterExit) return;
  if (engine::CarController* car = NearestPlayableCar(*character, enterRadius)) {
    // Clears the movement and turn given just above in this same update, before the character goes
    // into the car.
    character->Move({});
    character->Turn(0);
    Enter(*character, *car);
  }
}

bool PlayerVehicleEntry::Enter(engine::PlayerCharacter& character, engine::CarController& car) {
  // A refused entry leaves the walking controls on screen.
  if (!character.EnterVehicle(car)) return false;
  ShowControls(false);
  return true;
}

bool PlayerVehicleEntry::Exit(engine::PlayerCharacter& character) {
  // If the character cannot leave, the driving controls stay.
  if (!character.ExitVehicle()) return false;
  ShowControls(true);
  return true;
}

engine::CarController* PlayerVehicleEntry::NearestPlayableCar(const engine::PlayerCharacter& character,
                                                              float radius) {
  const CarsManager* cars = CarsManager::instance.get();
  if (cars == nullptr) return nullptr;
  const engine::Vector3 at = character.transform().position();
  engine::CarController* nearest = nullptr;
  // Starting from the radius makes one comparison serve both as range limit and as search for the
  // nearest. With a radius of 3 and cars at 5, 2.5 and 2.8, the first is out of range, the second
  // lowers the limit to 2.5 and the third fails it. A car exactly at the radius counts, and of two
  // equally near cars the later in the list wins.
  float best = radius;
  for (const auto& car : cars->playableCars) {
    if (!car || !car->gameObject().activeInHierarchy()) continue;
    const float distance = engine::Vector3::Distance(at, car->transform().position());
    if (distance <= best) {
      best = distance;
      nearest = car.get();
    }
  }
  return nearest;
}

}  // namespace Base::Brimwood
