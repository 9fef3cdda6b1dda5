/*
 * Tracks the next expected waypoint from the trigger volumes the car enters, and once a second
 * compares the car's heading with the direction to that waypoint. OnTriggerEnter maintains
 * waypointsContainer and currentWaypoint, which WrongwayCheck reads. isWrongWay remembers the
 * warning, so the screen effect and the sound loop start and stop only when it flips.
 */
#include "gameplay/hud/WrongTurnAlert.h"

#include <algorithm>

#include "audio/SoundManager.h"
#include "core/GameStateManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/physics/Collider.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "engine/vehicle/Route.h"
#include "gameplay/ramp/LevelRampManager.h"
#include "gameplay/ramp/RampGameManager.h"
#include "gameplay/ramp/UIRampGamePlayManager.h"

namespace Base::Brimwood {
namespace {

/// The index of `point` among the waypoints of `route`, or -1.
int IndexOf(const engine::Route& route, const engine::Transform& point) {
  // Points are matched by address, so `point` must be the waypoint's own Transform.
  const std::vector<engine::Transform*> points = route.waypoints();
  auto it = std::find(points.begin(), points.end(), &point);
  return it == points.end() ? -1 : static_cast<int>(it - points.begin());
}

}  // namespace

void WrongTurnAlert::Start() {
  StartCoroutine(CheckEverySecond());
}

engine::Routine WrongTurnAlert::CheckEverySecond() {
  while (true) {
    co_await engine::WaitForSeconds{kCheckSeconds};
    WrongwayCheck();
  }
}

void WrongTurnAlert::OnTriggerEnter(engine::Collider& other) {
  engine::Transform& point = other.transform();
  const engine::Transform* parent = point.parent();
  // Only colliders whose parent carries a Route count as waypoints; other triggers are ignored.
  engine::Route* route = parent ? parent->gameObject().GetComponent<engine::Route>() : nullptr;
  if (route == nullptr) return;
  const auto* level = dynamic_cast<const LevelRampManager*>(LevelManager::Instance.get());
  // When the level returns a route for this point, it replaces the one being followed and the
  // index restarts; otherwise the current route stays.
  if (engine::Route* starting = level ? level->GetWaypointsContainer(point) : nullptr) {
    waypointsContainer = starting;
    currentWaypoint = 0;
  }
  // After the last point the index equals the count, so further points are ignored until the level
  // returns a route again.
  if (!waypointsContainer || currentWaypoint < 0 || currentWaypoint >= waypointsContainer->waypointCount())
    return;
  const int index = IndexOf(*waypointsContainer, point);
  // Entering point 3 makes 4 the expected one, even if points before it were skipped. A point of
  // another route leaves the index alone.
  if (index >= 0) currentWaypoint = index + 1;
}

void WrongTurnAlert::WrongwayCheck() {
  const engine::CarController* car = engine::PlayerVehicles::current();
  const RampGameManager* session = RampGameManager::Current();
  if (car == nullptr || !car->canControl || !car->isGrounded() || session == nullptr ||
      !session->IsMainMissionStarted() || GameStateManager::CurrentState() != GameState::Play ||
      !waypointsContainer || currentWaypoint >= waypointsContainer->waypointCount())
    return;
  engine::Vector3 toPoint =
      waypointsContainer->WaypointPosition(currentWaypoint) - car->transform().position();
  // On top of the waypoint there is no direction to normalise; the zero vector gives a dot product
  // of 0, which changes nothing.
  toPoint = toPoint.magnitude() < 0.00001f ? engine::Vector3{} : toPoint.normalized();
  const float facing = engine::Vector3::Dot(toPoint, car->transform().forward());
  UIRampGamePlayManager* screen = UIRampGamePlayManager::Current();
  // The gap between the thresholds prevents flicker: the warning starts beyond about 134 degrees
  // off the waypoint and clears within about 46, and in between the state holds.
  if (facing < kWrongDot && !isWrongWay) {
    isWrongWay = true;
    if (screen) screen->ShowWrongWayAlertVfx();
    PlayAlertSound();
  } else if (facing > kClearDot && isWrongWay) {
    isWrongWay = false;
    if (screen) screen->HideWrongWayAlertVfx();
    StopAlertSound();
  }
}

void WrongTurnAlert::PlayAlertSound() {
  // Stopping the previous loop first keeps two alert sounds from overlapping.
  StopAlertSound();
  alertRepeat_ = StartCoroutine(RepeatAlert());
}

engine::Routine WrongTurnAlert::RepeatAlert() {
  while (true) {
    SoundManager::Play("Alert");
    co_await engine::WaitForSeconds{kSoundRepeatSeconds};
  }
}

void WrongTurnAlert::StopAlertSound() {
  StopCoroutine(alertRepeat_);
  alertRepeat_ = {};
}

}  // namespace Base::Brimwood
