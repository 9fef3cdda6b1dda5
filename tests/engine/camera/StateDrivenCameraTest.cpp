/*
 * Checks that a named state selects one virtual camera of a rig by giving it the higher priority,
 * which the brain on the main camera then follows. The fixture lists three states in a fixed
 * order, and the tests set a state by name, step a frame and compare the brain's choice with the
 * camera at that index.
 */
#include "engine/camera/StateDrivenCamera.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/CameraBrain.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/object/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

class StateDrivenCameraTest : public testing_support::EngineFixture {
 protected:
  StateDrivenCameraTest() {
    GameObject& view = CreateGameObject("Main Camera");
    view.AddComponent<Camera>();
    brain = &view.AddComponent<CameraBrain>();
    GameObject& rig = CreateGameObject("Cameras");
    states = &rig.AddComponent<StateDrivenCamera>();
    for (const char* name : {"Drive", "Replay", "Garage"}) {
      auto& child = CreateGameObject(name, &rig.transform()).AddComponent<VirtualCamera>();
      states->states.push_back({name, child});
    }
    // A camera outside the rig at the default priority: the chosen state must win over it.
    CreateGameObject("Overview").AddComponent<VirtualCamera>();
  }

  // Indices follow the order in which the fixture adds the states: 0 is Drive, 1 is Replay and 2
  // is Garage.
  VirtualCamera* cameraOf(int index) const {
    return states->states[static_cast<std::size_t>(index)].camera.get();
  }

  CameraBrain* brain;
  StateDrivenCamera* states;
};

TEST_F(StateDrivenCameraTest, StartsInTheFirstState) {
  StepFrames(1);
  EXPECT_EQ(states->state(), "Drive");
  EXPECT_EQ(brain->activeCamera(), cameraOf(0));
}

TEST_F(StateDrivenCameraTest, SetStateRaisesItsCameraAndLowersTheOthers) {
  StepFrames(1);
  states->SetState("Replay");
  StepFrames(1);
  EXPECT_EQ(brain->activeCamera(), cameraOf(1));
  EXPECT_EQ(cameraOf(0)->priority, states->inactivePriority);
  EXPECT_EQ(cameraOf(1)->priority, states->activePriority);
  EXPECT_EQ(cameraOf(2)->priority, states->inactivePriority);
}

TEST_F(StateDrivenCameraTest, UnknownStateIsLoggedAndIgnored) {
  // Set before any frame has run, so the start in the first state must not overwrite a choice
  // already made.
  states->SetState("Garage");
  StepFrames(1);
  states->SetState("Podium");
  StepFrames(1);
  EXPECT_EQ(states->state(), "Garage");
  EXPECT_EQ(brain->activeCamera(), cameraOf(2));
  EXPECT_TRUE(log().Contains("StateDrivenCamera 'Cameras': no state 'Podium'"));
}

}  // namespace
}  // namespace engine
