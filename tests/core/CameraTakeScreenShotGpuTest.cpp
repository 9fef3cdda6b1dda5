// Screenshots through a real GL context: each object of SaveAllScreenshot is photographed alone.
#include "core/CameraTakeScreenShot.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/object/World.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Png.h"
#include "engine/render/ProceduralMesh.h"
#include "tests/support/RenderFixture.h"

namespace Base {
namespace {

class CameraTakeScreenShotGpuTest : public testing_support::RenderFixture {};

TEST_F(CameraTakeScreenShotGpuTest, EachPictureShowsOnlyItsObject) {
  REQUIRE_PIXELS();
  engine::GameObject& eye = engine::CreateGameObject("Camera");
  // The boxes are never moved, so they overlap in front of the camera. The centre pixel has the
  // right colour only if the other boxes are hidden.
  eye.transform().SetPosition({0, 0, -6});
  CameraTakeScreenShot& shooter = eye.AddComponent<CameraTakeScreenShot>();
  shooter.cameraMain = &eye.AddComponent<engine::Camera>();
  shooter.UpScale = 2;
  struct Case {
    const char* name;
    engine::Color color;
    bool red, green;  // whether the channel stands well above blue at the picture's centre
  } cases[] = {{"Red", {0.9f, 0.1f, 0.1f}, true, false},
               {"Green", {0.1f, 0.9f, 0.1f}, false, true},
               {"Yellow", {0.9f, 0.9f, 0.1f}, true, true}};
  for (const Case& c : cases) {
    engine::GameObject& box = engine::CreateGameObject(c.name);
    box.AddComponent<engine::MeshRenderer>(engine::ProceduralMesh::Box({3, 3, 3}),
                                           std::make_shared<engine::Material>(c.color));
    shooter.sceneObjects.emplace_back(box);
  }
  const std::filesystem::path folder = PicturePath("screenshots").replace_extension();
  // A picture left by an earlier run would let ReadPng succeed without a new one being taken.
  std::filesystem::remove_all(folder);
  // Stays set until the frames have run, because the pictures are written during those frames and
  // not all inside the call.
  setenv("XDG_DESKTOP_DIR", folder.c_str(), 1);
  shooter.SaveAllScreenshot();
  StepFrames(8);
  unsetenv("XDG_DESKTOP_DIR");

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<engine::Image> picture = engine::ReadPng(folder / (std::string(c.name) + ".png"));
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width(), 640);
    // The middle of a 640 by 360 picture, which is the camera's 320 by 180 at scale 2.
    const engine::Color32 centre = picture->GetPixel(320, 180);
    // The margin of 60 out of 255 leaves room for shading. Yellow must pass on both red and green.
    EXPECT_EQ(centre.r > centre.b + 60, c.red);
    EXPECT_EQ(centre.g > centre.b + 60, c.green);
  }
}

}  // namespace
}  // namespace Base
