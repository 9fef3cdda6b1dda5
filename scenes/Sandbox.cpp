#include "scenes/Sandbox.h"

#include <stdexcept>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/ChaseCamera.h"
#include "engine/math/Quaternion.h"
#include "engine/object/World.h"
#include "engine/vehicle/CarController.h"
#include "engine/vehicle/CarFactory.h"
#include "engine/vehicle/Route.h"
#include "engine/vehicle/RouteFollower.h"
#include "scenes/CarEffects.h"
#include "scenes/CarSounds.h"
#include "scenes/FinishShot.h"
#include "scenes/SandboxHud.h"
#include "scenes/StuntMeter.h"
#include "scenes/levels/LevelBuilder.h"
#include "scenes/levels/LevelLibrary.h"

namespace scenes {

namespace {

using engine::GameObject;

engine::CarController& Car(const LevelPose& slot) {
  const engine::CarBlueprint model;
  GameObject& car = engine::CarFactory::Build(nullptr, model);
  car.tag = "Player";
  car.transform().SetPosition(slot.position);
  car.transform().SetEulerAngles({0, slot.yaw, 0});
  auto& controller = *car.GetComponent<engine::CarController>();
  controller.usePlayerInput = true;
  return controller;
}

/// Down the run-up's centre line, over the kicker and the landing ramp and on through the crates to a
/// stop; then the finish shot looks back at the car and the ramps.
void Autopilot(engine::CarController& car, const engine::Ref<engine::Route>& route) {
  auto& follower = car.gameObject().AddComponent<engine::RouteFollower>();
  follower.route = route;
  follower.boostOnStraights = true;
  // What the car can do on full brakes, so it stops where it plans to.
  follower.braking = 6;

  GameObject& shot = engine::CreateGameObject("FinishShot");
  auto& view = shot.AddComponent<FinishShot>();
  view.autopilot = follower;
  view.follow = view.lookAt = car.transform();
  view.bodyOffset = {3.5f, 1.8f, 8};
}

}  // namespace

void BuildSandbox(engine::Scene&, Driver driver) {
  const std::shared_ptr<const LevelFile> level = LevelLibrary::Find("Sandbox");
  if (!level || level->carSlots.empty())
    throw std::runtime_error("the sandbox's level file is missing or has no car slot");
  const BuiltLevel built = BuildLevel(*level);

  engine::CarController& car = Car(level->carSlots.front());
  if (driver == Driver::Autopilot) Autopilot(car, built.route);
  auto& meter = car.gameObject().AddComponent<StuntMeter>();
  meter.target = car;
  CarEffects::Build(car);
  CarSounds::Build(car);

  GameObject& eye = engine::CreateGameObject("Main Camera");
  eye.tag = "MainCamera";
  eye.AddComponent<engine::Camera>().farClipPlane = 1500;
  eye.AddComponent<engine::CameraBrain>().blendTime = 0.5f;
  engine::CreateGameObject("ChaseCamera").AddComponent<engine::ChaseCamera>().target = car;

  SandboxHud::Build(car, meter);
}

}  // namespace scenes
