/*
 * Checks the projection of world points to pixels, the pixel size a camera reports and the choice
 * of the main camera. The tests place cameras through one helper and compare results directly,
 * without stepping frames, so changes to a camera must show in the very next call.
 */
#include "engine/camera/Camera.h"

#include <gtest/gtest.h>

#include "engine/app/Screen.h"
#include "engine/object/World.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using CameraTest = testing_support::EngineFixture;

// The fixed 800 by 600 target keeps the expected pixels independent of the screen the tests run
// on.
Camera& MakeCamera(const char* name, Vector3 position, Vector3 euler) {
  GameObject& go = CreateGameObject(name);
  go.transform().SetPosition(position);
  go.transform().SetEulerAngles(euler);
  Camera& camera = go.AddComponent<Camera>();
  camera.targetWidth = 800;
  camera.targetHeight = 600;
  return camera;
}

TEST_F(CameraTest, WorldToScreenPointOfPointsInFront) {
  Camera& camera = MakeCamera("Cam", {0, 2, -10}, {0, 0, 0});
  camera.fieldOfView = 90;  // at distance d the half-height of the view is d
  struct Case {
    Vector3 world;
    Vector3 screen;
  };
  // The expected z is the distance along the view direction. In the last row it is 20, so the
  // half-width is 20 × 4/3 = 26.67, and 5 units to the left are 5 / 26.67 × 400 = 75 px.
  const Case cases[] = {
      {{0, 2, 0}, {400, 300, 10}},         // straight ahead: the centre
      {{0, 12, 0}, {400, 600, 10}},        // top edge
      {{0, -8, 0}, {400, 0, 10}},          // bottom edge
      {{10, 2, 0}, {400 + 300, 300, 10}},  // right: aspect 4:3, half-width 10 × 4/3 spans 400 px
      {{-5, 2, 10}, {400 - 75, 300, 20}},  // farther away, nearer the centre
  };
  for (const Case& c : cases) {
    Vector3 s = camera.WorldToScreenPoint(c.world);
    EXPECT_NEAR(s.x, c.screen.x, 0.05f) << c.world.x << "," << c.world.y << "," << c.world.z;
    EXPECT_NEAR(s.y, c.screen.y, 0.05f) << c.world.x << "," << c.world.y << "," << c.world.z;
    EXPECT_NEAR(s.z, c.screen.z, 1e-3f);
  }
}

TEST_F(CameraTest, WorldToScreenPointFollowsTheCameraTurn) {
  // Turned to look along +X: a point to the camera's right is now at -Z in the world.
  Camera& camera = MakeCamera("Cam", {0, 0, 0}, {0, 90, 0});
  Vector3 ahead = camera.WorldToScreenPoint({10, 0, 0});
  EXPECT_NEAR(ahead.x, 400, 0.05f);
  EXPECT_NEAR(ahead.z, 10, 1e-3f);
  EXPECT_GT(camera.WorldToScreenPoint({10, 0, -3}).x, 400);
  EXPECT_LT(camera.WorldToScreenPoint({-10, 0, 0}).z, 0) << "behind the camera";
}

TEST_F(CameraTest, PixelSizeIsTheTargetsOrTheScreens) {
  Camera& camera = MakeCamera("Cam", {}, {});
  EXPECT_EQ(camera.pixelWidth(), 800);
  EXPECT_NEAR(camera.aspect(), 4.0f / 3, 1e-6f);
  // A target size of zero means there is no own target, and the size comes from the screen.
  camera.targetWidth = camera.targetHeight = 0;
  EXPECT_EQ(camera.pixelWidth(), Screen::width());
  EXPECT_EQ(camera.pixelHeight(), Screen::height());
}

TEST_F(CameraTest, MainIsTheFirstEnabledTaggedCameraElseTheFirst) {
  EXPECT_EQ(Camera::main(), nullptr);
  Camera& first = MakeCamera("First", {}, {});
  Camera& tagged = MakeCamera("Tagged", {}, {});
  EXPECT_EQ(Camera::main(), &first);
  tagged.gameObject().tag = "MainCamera";
  EXPECT_EQ(Camera::main(), &tagged);
  tagged.SetEnabled(false);
  EXPECT_EQ(Camera::main(), &first);
  first.gameObject().SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
  // Enabled again, it would be the main camera once more, so the null below can only come from its
  // destruction. The first camera is still inactive and can't step in.
  tagged.SetEnabled(true);
  DestroyImmediate(tagged.gameObject());
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
}  // namespace engine
