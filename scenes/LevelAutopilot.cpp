#include "scenes/LevelAutopilot.h"

#include <cmath>
#include <numbers>
#include "scenes/AutopilotBoost.h"

#include "data/progress/UserDataManager.h"
#include "engine/app/Time.h"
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
#include "gameplay/rig/ItemIdentifier.h"
#include "gameplay/rig/PlayerVehicleEntry.h"
#include "gameplay/session/GameManager.h"

namespace scenes {
namespace {

using engine::DrivingAction;
using namespace Base::Brimwood;

/// Turns toward the car while it is further off the character's heading than this, degrees.
constexpr float kAimDegrees = 12;
/// How long a drift holds the handbrake at its start, seconds.
constexpr float kHandbrakeSeconds = 0.7f;
/// Gets in this much inside the reach of the get-in button, metres.
constexpr float kReachMargin = 1;

unsigned Bit(DrivingAction action) {
  return 1u << static_cast<unsigned>(action);
}

/// The player's current car when it stands in the level, else the first owned one.
engine::CarController* FirstOwnedCar() {
  const CarsManager* cars = CarsManager::instance.get();
  if (cars == nullptr) return nullptr;
  const UserDataManager* progress = UserDataManager::Instance();
  engine::CarController* first = nullptr;
  for (const auto& car : cars->playableCars) {
    if (!car) continue;
    const auto* identifier = car->GetComponent<ItemIdentifier>();
    if (progress && identifier && identifier->id == progress->GetCurrentCar()) return car.get();
    if (first == nullptr) first = car.get();
  }
  return first;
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
  // The city puts the character into the car itself.
  if (const CharactersManager* characters = CharactersManager::instance.get()) {
    const engine::PlayerCharacter* chosen = characters->SelectedCharacter();
    if (chosen && chosen->inVehicle() && chosen->vehicle()) return StartDriving(*chosen->vehicle());
  }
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
  if (walker->inVehicle() && walker->vehicle()) return StartDriving(*walker->vehicle());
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

void LevelAutopilot::StartDriving(engine::CarController& car) {
  ReleaseAll();
  car_ = car;
  auto& follower = car.gameObject().AddComponent<engine::RouteFollower>();
  follower.route = route;
  follower.braking = braking;
  follower.boostOnStraights = !boostUntil;
  follower_ = follower;
  if (boostUntil) {
    auto& boost = car.gameObject().AddComponent<AutopilotBoost>();
    boost.car = car;
    boost_ = boost;
  }
  drifted_.assign(drifts.size(), false);
  phase_ = Phase::Driving;
}

void LevelAutopilot::TimeTheBoost() {
  const engine::CarController* car = car_.get();
  AutopilotBoost* boost = boost_.get();
  if (!boostUntil || car == nullptr || boost == nullptr || boost->held) return;
  const engine::Vector3 to = boostUntil->position() - car->transform().position();
  const float ahead = engine::Vector3::Dot(to, car->transform().forward());
  const float seconds = car->nitro / car->tuning().nitroPerSecond;
  // The car goes faster once boosting: the nitro runs out a little short of speed times seconds.
  constexpr float kBoostedShare = 1.15f;
  if (ahead > 0 && ahead < std::abs(car->speed()) / 3.6f * seconds * kBoostedShare) boost->held = true;
}

bool LevelAutopilot::Drift(engine::RouteFollower& follower) {
  if (driftLeft_ > 0) {
    driftLeft_ -= engine::Time::deltaTime();
    // The handbrake throws the tail out; throttle and full lock then keep it sliding round.
    Hold(static_cast<int>(DrivingAction::Brake), driftLeft_ > driftSeconds_ - kHandbrakeSeconds);
    if (driftLeft_ > 0) return true;
    ReleaseAll();
    follower.SetEnabled(true);
    follower.Restart();
    lastTarget_ = -1;
    return false;
  }
  // A point is reached when the follower moves on from it to the next; the first it heads for (from
  // wherever the car stands) has not been reached yet.
  const int reached = lastTarget_;
  lastTarget_ = follower.targetWaypoint();
  if (reached < 0 || reached == lastTarget_ || reached >= static_cast<int>(drifts.size()) ||
      drifted_[static_cast<std::size_t>(reached)] || drifts[static_cast<std::size_t>(reached)] <= 0)
    return false;
  drifted_[static_cast<std::size_t>(reached)] = true;
  driftLeft_ = drifts[static_cast<std::size_t>(reached)];
  driftSeconds_ = driftLeft_;
  follower.SetEnabled(false);
  Hold(static_cast<int>(DrivingAction::Throttle), true);
  Hold(static_cast<int>(DrivingAction::SteerRight), true);
  Hold(static_cast<int>(DrivingAction::Brake), true);
  return true;
}

void LevelAutopilot::Drive() {
  const GameManager* session = GameManager::Instance.get();
  engine::RouteFollower* follower = follower_.get();
  if (session == nullptr || follower == nullptr) return;
  if (Drift(*follower)) return;
  TimeTheBoost();
  // After a fall the session puts the car back at the last save point; drive on from there.
  if (session->IsReSpawn()) {
    waitingForRespawn_ = true;
  } else if (waitingForRespawn_) {
    waitingForRespawn_ = false;
    follower->Restart();
  }
}

}  // namespace scenes
