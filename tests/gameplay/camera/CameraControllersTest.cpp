// The small camera components: the brain's blend, follow targets, cinematic volumes that switch camera
// groups and cut the chase camera back behind the car, and the garage's named camera states.
#include <gtest/gtest.h>

#include "core/Constant.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/ChaseCamera.h"
#include "engine/camera/StateDrivenCamera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/vehicle/PlayerVehicles.h"
#include "gameplay/camera/ActiveCameraController.h"
#include "gameplay/camera/AnimatorAnimationController.h"
#include "gameplay/camera/BrainCameraController.h"
#include "gameplay/camera/DeactiveCameraController.h"
#include "gameplay/camera/GetTargetCamera.h"
#include "gameplay/camera/StateDrivenCameraController.h"
#include "gameplay/camera/VirtualCameraController.h"
#include "tests/support/DrivingWorld.h"
#include "tests/support/EngineFixture.h"

namespace Base::Brimwood {
namespace {

// Adds camera components to objects in the fixture's world, wires them by hand through public
// fields, then checks what they write into the engine's cameras. The first tests call the
// controllers directly; the volume tests let a simulated car drive along +Z through trigger boxes,
// so the order of events follows from the boxes' z positions. The current player vehicle is shared
// static state, which RollingCar sets and the destructor clears. The garage fixture builds a rig
// of named views, where ChangeState on the controller has to show up as the active state of the
// camera.
class CameraControllersTest : public testing_support::EngineFixture {
 protected:
  // This body runs before the base fixture is destroyed, so the static current vehicle is cleared
  // while the car's world still exists and doesn't carry over into the next test.
  ~CameraControllersTest() override { engine::PlayerVehicles::SetCurrent(nullptr); }
  /// A trigger box at `z` across the road, carrying `T` with a camera group to switch.
  template <class T>
  T& Volume(float z, bool groupShown) {
    engine::GameObject& volume = engine::CreateGameObject("Volume");
    volume.transform().SetPosition({0, 1, z});
    auto& box = volume.AddComponent<engine::BoxCollider>();
    box.SetSize({20, 3, 1});
    // As a trigger the box reports the car without blocking it, so one car can drive on through
    // several volumes.
    box.SetTrigger(true);
    T& controller = volume.AddComponent<T>();
    controller.virtualCameraContainer = engine::CreateGameObject("Cinematics");
    // Callers pass the opposite of what the controller should set: hidden for one that shows the
    // group, shown for one that hides it. Otherwise the check would pass without any switch.
    controller.virtualCameraContainer->SetActive(groupShown);
    return controller;
  }
  /// A car on flat ground rolling toward +Z at 10 m/s, tagged "Player" when `player`.
  engine::CarController& RollingCar(bool player) {
    testing_support::FlatGround();
    engine::CarController& car = testing_support::ParkedCar();
    // Both kinds of car become the current player vehicle below, so the tag is the one difference
    // between them that a volume can go by.
    if (player) car.gameObject().tag = std::string(Constant::PLAYER_TAG);
    car.throttle = 0.3f;
    engine::PlayerVehicles::SetCurrent(&car);
    // The throttle is set by hand above, so the car must not take its controls from the player's
    // input.
    car.usePlayerInput = false;
    return car;
  }
};

TEST_F(CameraControllersTest, TheBrainBlendsAsToldAndACutIgnoresTheTime) {
  engine::GameObject& camera = engine::CreateGameObject("Camera");
  auto& brain = camera.AddComponent<engine::CameraBrain>();
  auto& controller = camera.AddComponent<BrainCameraController>();
  controller.CMBrain = brain;
  controller.SetBlendModeCM(BrainCameraController::BlendStyle::Linear, 1.5f);
  EXPECT_EQ(brain.blendTime, 1.5f);
  EXPECT_EQ(brain.blendEase, engine::Ease::Linear);
  // The same 1.5 seconds is passed again, so the zero blend time below can come only from the Cut
  // style.
  controller.SetBlendModeCM(BrainCameraController::BlendStyle::Cut, 1.5f);
  EXPECT_EQ(brain.blendTime, 0);
}

TEST_F(CameraControllersTest, SetFollowPointsTheCameraAtTheTarget) {
  engine::GameObject& object = engine::CreateGameObject("Camera");
  auto& controller = object.AddComponent<VirtualCameraController>();
  controller.CMCamera = object.AddComponent<engine::VirtualCamera>();
  engine::GameObject& walker = engine::CreateGameObject("Walker");
  controller.SetFollow(&walker.transform());
  EXPECT_EQ(controller.CMCamera->follow.get(), &walker.transform());
  EXPECT_EQ(controller.CMCamera->lookAt.get(), &walker.transform());
  // A null target is valid input and has to clear both follow and lookAt, leaving neither on the
  // old walker.
  controller.SetFollow(nullptr);
  EXPECT_FALSE(controller.CMCamera->follow);
  EXPECT_FALSE(controller.CMCamera->lookAt);
}

TEST_F(CameraControllersTest, OnlyThePlayersCarSwitchesACinematicGroupOnAndOff) {
  for (bool player : {false, true}) {
    SCOPED_TRACE(player ? "the player's car" : "another car");
    // The volumes of the first pass stay in the world at the same places, but each holds its own
    // group, so these references read the second pass's groups alone.
    ActiveCameraController& on = Volume<ActiveCameraController>(8, false);
    DeactiveCameraController& off = Volume<DeactiveCameraController>(20, true);
    engine::CarController& car = RollingCar(player);
    // With a depth of 1 the boxes span z 7.5 to 8.5 and 19.5 to 20.5. At 12 the car has passed the
    // first and not reached the second, so each controller is checked by itself.
    ASSERT_TRUE(RunUntil([&] { return car.transform().position().z > 12; }));
    EXPECT_EQ(on.virtualCameraContainer->activeSelf(), player);
    ASSERT_TRUE(RunUntil([&] { return car.transform().position().z > 24; }));
    EXPECT_EQ(off.virtualCameraContainer->activeSelf(), !player);
    // Each pass parks a new car at the start, so the old one must be gone first.
    engine::DestroyImmediate(car.gameObject());
  }
}

TEST_F(CameraControllersTest, LeavingACinematicVolumeCutsTheChaseCameraBackBehindTheCar) {
  Volume<DeactiveCameraController>(20, true);
  engine::CarController& car = RollingCar(true);
  engine::GameObject& camera = engine::CreateGameObject("Chase");
  auto& chase = camera.AddComponent<engine::ChaseCamera>();
  chase.target = car;
  chase.damping = 5;  // slow: it lags well behind a moving car
  // Poses the camera on its target once before it is moved aside, so the call being tested isn't
  // its first.
  chase.UpdatePose(1.0f / 60);
  camera.transform().SetPosition({8, 6, 4});  // within snapping distance: only a reset cuts
  // 20.5 is the far face of the volume, which is 1 deep and centred on z = 20.
  ASSERT_TRUE(RunUntil([&] { return car.transform().position().z > 20.5f; }));
  // One damped step of a sixtieth of a second could not bring the camera from x = 8 to within half
  // a unit of the car's line, so passing needs a cut.
  chase.UpdatePose(1.0f / 60);
  // The car heads along +Z, so behind it means a smaller z: with a distance of 6, a car at z =
  // 20.6 puts the camera at 14.6. Height isn't compared.
  const engine::Vector3 behind = car.transform().position() - engine::Vector3{0, 0, chase.distance};
  EXPECT_NEAR(camera.transform().position().x, behind.x, 0.5f);
  EXPECT_NEAR(camera.transform().position().z, behind.z, 0.5f);
}

TEST_F(CameraControllersTest, GetTargetCameraAimsAtThePlayersCarWhileEnabled) {
  engine::CarController& car = RollingCar(true);
  engine::GameObject& object = engine::CreateGameObject("Camera");
  // The object stays inactive until the camera and both flags are set, so GetTargetCamera first
  // becomes active fully wired.
  object.SetActive(false);
  auto& chase = object.AddComponent<engine::ChaseCamera>();
  auto& target = object.AddComponent<GetTargetCamera>();
  target.virtualCam = chase;
  target.isLookAt = true;
  target.isFollow = true;
  object.SetActive(true);
  EXPECT_EQ(chase.lookAt.get(), &car.transform());
  EXPECT_EQ(chase.follow.get(), &car.transform());
  EXPECT_EQ(chase.target.get(), &car);
  target.SetEnabled(false);
  EXPECT_FALSE(chase.lookAt);
  EXPECT_FALSE(chase.follow);
  EXPECT_FALSE(chase.target);
}

class GarageCameraTest : public testing_support::EngineFixture {
 protected:
  GarageCameraTest() {
    engine::World::Build build(world());
    engine::GameObject& rig = engine::CreateGameObject("GarageCamera");
    auto& states = rig.AddComponent<engine::StateDrivenCamera>();
    for (const char* name : {"Default", "Car", "Character", "FreeLockPaint", "Wheel"}) {
      engine::GameObject& view = engine::CreateGameObject(name, &rig.transform());
      // A marker position: a view that a state change leaves alone still reads {9, 9, 9}, which is
      // how the Wheel check works.
      view.transform().SetPosition({9, 9, 9});
      // The state and its child object share one name, so ViewPosition can look a view up by its
      // state name.
      states.states.push_back({name, view.AddComponent<engine::VirtualCamera>()});
    }
    animator = rig.AddComponent<AnimatorAnimationController>();
    controller = rig.AddComponent<StateDrivenCameraController>();
    controller->_animatorCM = *animator;
    controller->garaCMController = rig.transform();
    stateCamera = states;
  }
  // The name must be one of the rig's five children, because the lookup result is dereferenced
  // directly.
  engine::Vector3 ViewPosition(const char* name) const {
    return controller->garaCMController->Find(name)->position();
  }

  engine::Ref<engine::StateDrivenCamera> stateCamera;
  engine::Ref<AnimatorAnimationController> animator;
  engine::Ref<StateDrivenCameraController> controller;
};

TEST_F(GarageCameraTest, TheCarAndPaintViewsPlaceTheirFreeLookCameras) {
  controller->ChangeState("Car");
  EXPECT_EQ(stateCamera->state(), "Car");
  EXPECT_EQ(ViewPosition("Car"), StateDrivenCameraController::kCarViewPosition);
  EXPECT_EQ(controller->garaCMController->Find("Car")->rotation(), engine::Quaternion::identity());
  controller->ChangeState("FreeLockPaint");
  EXPECT_EQ(stateCamera->state(), "FreeLockPaint");
  EXPECT_EQ(ViewPosition("FreeLockPaint"), StateDrivenCameraController::kPaintViewPosition);
  // The angle is worked back from a quaternion, so it is compared with a tolerance, not exactly.
  EXPECT_NEAR(controller->garaCMController->Find("FreeLockPaint")->eulerAngles().y, 101, 1e-3f);
  controller->ChangeState("Wheel");
  EXPECT_EQ(stateCamera->state(), "Wheel");
  EXPECT_EQ(ViewPosition("Wheel"), (engine::Vector3{9, 9, 9}));
}

TEST_F(GarageCameraTest, UnknownStatesAndSkinsAreLoggedAndChangeNothing) {
  controller->ChangeState("Default");
  // No view has this name. Default was chosen first so that there is a known state to keep.
  controller->ChangeState("Garage");
  EXPECT_EQ(stateCamera->state(), "Default");
  EXPECT_TRUE(log().Contains("Can't not find Garage animation"));
  animator->ChangeSkin("Night");
  EXPECT_TRUE(log().Contains("Can't not find Night skin"));
  EXPECT_EQ(stateCamera->states.size(), 5u);
}

TEST_F(GarageCameraTest, ASkinGivesTheAnimatorItsOwnStates) {
  engine::GameObject& close = engine::CreateGameObject("Close");
  animator->animators = {{"Showroom", {{"Close", close.AddComponent<engine::VirtualCamera>()}}}};
  // A skin replaces the state list and doesn't add to it: the five garage states give way to the
  // single Close, so the size is 1, not 6.
  animator->ChangeSkin("Showroom");
  ASSERT_EQ(stateCamera->states.size(), 1u);
  animator->PlayAnim("Close", /*isLoop*/ true);
  EXPECT_EQ(stateCamera->state(), "Close");
}

}  // namespace
}  // namespace Base::Brimwood
