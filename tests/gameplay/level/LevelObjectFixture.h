// Level objects on flat ground with a car tagged "Player" parked at the origin facing +Z, the user
// progress store, and helpers that move the car into and out of volumes.
#pragma once

#include <string>

#include "core/Constant.h"
#include "data/progress/UserDataManager.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "tests/support/DrivingWorld.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PhysicsObjects.h"

namespace Base::Brimwood {

class LevelObjectFixture : public testing_support::EngineFixture {
 protected:
  LevelObjectFixture() {
    UserDataManager::loadScene = [](std::string_view) {};
    testing_support::FlatGround();
    car = testing_support::ParkedCar();
    car->gameObject().tag = std::string(Constant::PLAYER_TAG);
    car->usePlayerInput = false;
  }
  ~LevelObjectFixture() override { UserDataManager::loadScene = nullptr; }

  static UserDataManager& progress() { return *UserDataManager::Instance(); }

  /// A trigger box at `at` carrying a T, built as a scene builder would (fields set before Awake by
  /// `setUp`).
  template <class T, class SetUp>
  T& Volume(const std::string& name, engine::Vector3 at, engine::Vector3 size, SetUp setUp) {
    engine::World::Build build(engine::World::Current());
    engine::GameObject& object = testing_support::TriggerBox(name, at, size);
    T& component = object.AddComponent<T>();
    setUp(component, object);
    return component;
  }
  /// The car placed (at rest) with its body at `z` on the ground, or away from everything.
  void CarAt(float z) {
    car->Teleport({0, 0.75f, z}, engine::Quaternion::identity());
    StepFrames(2);
  }
  void CarAway() { CarAt(-200); }

  engine::Ref<engine::CarController> car;
};

}  // namespace Base::Brimwood
