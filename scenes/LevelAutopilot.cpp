#include "scenes/LevelAutopilot.h"

#include <cmath>
#include <numbers>

#include "engine/input/DrivingInput.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/object/World.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerCharacter.h"
#include "engine/vehicle/Route.h"
#include "engine/vehicle/RouteFollower.h"
#include "gameplay/rig/CarsManager.h"
#include "gameplay/rig/CharactersManager.h"
#include "gameplay/rig/PlayerVehicleEntry.h"
#include "gameplay/session/GameManager.h"

namespace scenes {
namespace {

using engine::DrivingAction;
using namespace Base::Brimwood;

/// Turns toward the car while it is further off the character's heading than this, degrees.
constexpr float kAimDegrees = 12;
/// Gets in this much inside the reach of the get-in button, metres.
constexpr float kReachMargin = 1;

unsigned Bit(DrivingAction action) {
  return 1u << static_cast<unsigned>(action);
}

engine::CarController* FirstOwnedCar() {
  const CarsManager* cars = CarsManager::instance.get();
  if (cars == nullptr) return nullptr;
  for (const auto& car : cars->playableCars)
    if (car) return car.get();
  return nullptr;
}

}  // namespace

void LevelAutopilot::Update() {
  switch (phase_) {
    case Phase::Choosing:
      Choose();
      break;
    case Phase::Walking:
      Walk();
      break;
    case Phase::Driving:
      Drive();
      break;
  }
}

void LevelAutopilot::OnDisable() {
  ReleaseAll();
}

void LevelAutopilot::Hold(int action, bool held) {
  const unsigned bit = Bit(static_cast<DrivingAction>(action));
  if (((held_ & bit) != 0) == held) return;
  held_ = held ? held_ | bit : held_ & ~bit;
  engine::Input::SetVirtualButton(static_cast<DrivingAction>(action), held);
}

void LevelAutopilot::ReleaseAll() {
  for (int action = 0; action < static_cast<int>(DrivingAction::Count); ++action) Hold(action, false);
}

void LevelAutopilot::Choose() {
  // The picker selects the first character when it starts; the get-in key plays it. The press is let
  // go the next frame, once the picker has taken it.
  if ((held_ & Bit(DrivingAction::EnterExit)) != 0) {
    Hold(static_cast<int>(DrivingAction::EnterExit), false);
    const CharactersManager* characters = CharactersManager::instance.get();
    const engine::PlayerCharacter* chosen = characters ? characters->SelectedCharacter() : nullptr;
    if (chosen && chosen->enabled()) phase_ = Phase::Walking;
    return;
  }
  const CharactersManager* characters = CharactersManager::instance.get();
  if (characters && characters->SelectedCharacter() && FirstOwnedCar())
    Hold(static_cast<int>(DrivingAction::EnterExit), true);
}

void LevelAutopilot::Walk() {
  const CharactersManager* characters = CharactersManager::instance.get();
  engine::PlayerCharacter* walker = characters ? characters->SelectedCharacter() : nullptr;
  engine::CarController* target = FirstOwnedCar();
  if (walker == nullptr || target == nullptr) return;
  if (walker->inVehicle()) {
    ReleaseAll();
    car_ = walker->vehicle();
    auto& follower = car_->gameObject().AddComponent<engine::RouteFollower>();
    follower.route = route;
    follower.braking = braking;
    follower.boostOnStraights = true;
    follower_ = follower;
    phase_ = Phase::Driving;
    return;
  }
  const engine::Vector3 to = target->transform().position() - walker->transform().position();
  const engine::Vector3 flat{to.x, 0, to.z};
  const engine::Vector3 ahead = walker->transform().forward();
  const float off = std::atan2(engine::Vector3::Cross(ahead, flat).y, engine::Vector3::Dot(ahead, flat)) *
                    180 / std::numbers::pi_v<float>;
  if (!entry_) entry_ = engine::World::Current().FindObjectOfType<PlayerVehicleEntry>();
  const bool near = flat.magnitude() < (entry_ ? entry_->enterRadius : 0) - kReachMargin;
  // Positive: the car is to the right of the heading (Y up, +Z ahead, +X right).
  Hold(static_cast<int>(DrivingAction::SteerRight), !near && off > kAimDegrees);
  Hold(static_cast<int>(DrivingAction::SteerLeft), !near && off < -kAimDegrees);
  Hold(static_cast<int>(DrivingAction::Throttle), !near && std::abs(off) < 45);
  Hold(static_cast<int>(DrivingAction::EnterExit), near);
}

void LevelAutopilot::Drive() {
  const GameManager* session = GameManager::Instance.get();
  engine::RouteFollower* follower = follower_.get();
  if (session == nullptr || follower == nullptr) return;
  // After a fall the session puts the car back at the last save point; drive on from there.
  if (session->IsReSpawn()) {
    waitingForRespawn_ = true;
  } else if (waitingForRespawn_) {
    waitingForRespawn_ = false;
    follower->Restart();
  }
}

}  // namespace scenes
