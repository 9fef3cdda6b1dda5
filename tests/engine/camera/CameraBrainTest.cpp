/*
 * Checks how a brain on the main camera picks among virtual cameras and moves its own transform to
 * the chosen one, at once or through a blend. The fixture builds the camera object, then each test
 * adds fixed virtual cameras, steps frames and reads the active camera, the view position or the
 * blend flag.
 */
#include "engine/camera/CameraBrain.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/object/GameObject.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

class CameraBrainTest : public testing_support::EngineFixture {
 protected:
  CameraBrainTest() {
    GameObject& go = CreateGameObject("Main Camera");
    go.AddComponent<Camera>();
    brain = &go.AddComponent<CameraBrain>();
    view = &go.transform();
  }

  VirtualCamera& Fixed(const char* name, Vector3 at, int priority) {
    GameObject& go = CreateGameObject(name);
    go.transform().SetPosition(at);
    auto& v = go.AddComponent<VirtualCamera>();
    v.priority = priority;
    return v;
  }

  CameraBrain* brain;
  Transform* view;
};

TEST_F(CameraBrainTest, CutsToTheHighestPriority) {
  Fixed("Low", {1, 0, 0}, 5);
  VirtualCamera& high = Fixed("High", {2, 0, 0}, 20);
  StepFrames(1);
  EXPECT_EQ(brain->activeCamera(), &high);
  EXPECT_EQ(view->position(), (Vector3{2, 0, 0}));
  high.SetEnabled(false);
  StepFrames(1);
  EXPECT_EQ(view->position(), (Vector3{1, 0, 0}));
}

TEST_F(CameraBrainTest, TiesGoToTheCameraEnabledLater) {
  VirtualCamera& first = Fixed("First", {1, 0, 0}, 10);
  VirtualCamera& second = Fixed("Second", {2, 0, 0}, 10);
  StepFrames(1);
  EXPECT_EQ(brain->activeCamera(), &second);
  // Turning it off and on again makes it the one enabled last, so the tie at 10 flips with no
  // change of priority.
  first.SetEnabled(false);
  first.SetEnabled(true);
  StepFrames(1);
  EXPECT_EQ(brain->activeCamera(), &first);
}

TEST_F(CameraBrainTest, LinearBlendIsHalfwayAtHalfTime) {
  brain->blendTime = 1;
  brain->blendEase = Ease::Linear;
  Fixed("From", {0, 0, 0}, 10);
  StepFrames(1);
  VirtualCamera& to = Fixed("To", {10, 0, 0}, 20);
  StepFrames(1);  // the switch
  EXPECT_TRUE(brain->isBlending());
  // At 60 frames a second, 30 frames are half of the 1 s blend: x is halfway from 0 to 10. The 31
  // frames after that reach one frame past the end.
  StepFrames(30);
  EXPECT_NEAR(view->position().x, 5, 0.01f);
  StepFrames(31);
  EXPECT_FALSE(brain->isBlending());
  EXPECT_EQ(view->position(), to.transform().position());
}

}  // namespace
}  // namespace engine
