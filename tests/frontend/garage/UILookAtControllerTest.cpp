// The billboard: after a frame the label looks the way the main camera looks, rolled with it, and it
// follows a camera that moved during that same frame's Update.
#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "frontend/garage/UILookAtController.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/VectorExpect.h"

namespace Base::Brimwood {
namespace {

using engine::Quaternion;
using engine::Vector3;
using testing_support::ExpectNear;

class UILookAtControllerTest : public testing_support::EngineFixture {
 protected:
  engine::GameObject& Label(Vector3 position) {
    engine::GameObject& label = engine::CreateGameObject("Label");
    label.transform().SetPosition(position);
    label.AddComponent<UILookAtController>();
    return label;
  }
  // A test makes at most one of these, so there is no doubt about which camera the label should
  // follow.
  engine::Camera& MainCamera(Vector3 position, Quaternion rotation) {
    engine::GameObject& eye = engine::CreateGameObject("Eye");
    eye.transform().SetPosition(position);
    eye.transform().SetRotation(rotation);
    return eye.AddComponent<engine::Camera>();
  }
};

struct CameraPose {
  const char* name;
  Vector3 position;
  // Angles in degrees, in the order Quaternion::Euler takes them; the third one rolls the camera.
  Vector3 euler;
};

TEST_F(UILookAtControllerTest, FacesTheWayTheCameraLooksWithTheCamerasUp) {
  const CameraPose poses[] = {
      {"level, behind", {0, 1.5f, -6}, {0, 0, 0}},
      {"from the side, looking down", {5, 3, 0}, {25, -90, 0}},
      {"from above and behind", {-2, 8, 4}, {60, 160, 0}},
      {"rolled", {1, 2, -5}, {10, 20, 35}},
      {"upside down", {0, 1, 5}, {0, 180, 180}},
  };
  engine::GameObject& label = Label({0.5f, 2, 0});
  engine::Camera& camera = MainCamera({}, Quaternion::identity());
  // One label and one camera serve all the poses, so each pose must also replace what the previous
  // one left, roll included.
  for (const CameraPose& pose : poses) {
    SCOPED_TRACE(pose.name);
    camera.transform().SetPosition(pose.position);
    camera.transform().SetRotation(Quaternion::Euler(pose.euler));
    StepFrames();
    // The label copies the camera's direction and does not aim at its position, so where the label
    // stands has no effect on its angle. Forward alone would miss a roll, so up is compared as
    // well.
    ExpectNear(label.transform().forward(), camera.transform().forward());
    ExpectNear(label.transform().up(), camera.transform().up());
    // Turning never moves it.
    ExpectNear(label.transform().position(), {0.5f, 2, 0});
  }
}

/// Turns its camera in Update, as the camera rigs do.
class TurnInUpdate : public engine::Behaviour {
 public:
  // Set by the test before the first frame and applied again on every Update.
  Quaternion to;
  void Update() override { transform().SetRotation(to); }
};

TEST_F(UILookAtControllerTest, FollowsACameraThatMovedEarlierInTheSameFrame) {
  // The label is made before the camera on purpose: if it turned in an ordinary Update, it could
  // run ahead of the camera's and be left with the old rotation.
  engine::GameObject& label = Label({});
  engine::Camera& camera = MainCamera({0, 0, -5}, Quaternion::identity());
  camera.gameObject().AddComponent<TurnInUpdate>().to = Quaternion::Euler(15, 40, 10);
  StepFrames();
  ExpectNear(label.transform().forward(), camera.transform().forward());
  ExpectNear(label.transform().up(), camera.transform().up());
}

TEST_F(UILookAtControllerTest, WithoutACameraKeepsItsPose) {
  engine::GameObject& label = Label({1, 2, 3});
  // A turned pose, not the identity, so that a label which reset its rotation for lack of a camera
  // would be caught.
  const Quaternion pose = Quaternion::Euler(0, 30, 0);
  label.transform().SetRotation(pose);
  // Two frames cover both the label's first frame and an ordinary later one.
  StepFrames(2);
  ExpectNear(label.transform().forward(), pose * Vector3::forward());
  ExpectNear(label.transform().up(), pose * Vector3::up());
}

}  // namespace
}  // namespace Base::Brimwood
