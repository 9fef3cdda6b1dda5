// Pictures through real GL contexts (Mesa's llvmpipe): coarse facts about what lands where, and PNGs
// under <build>/tests/pictures for people to look at.
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include "engine/camera/Camera.h"
#include "engine/object/World.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/Png.h"
#include "engine/render/ProceduralMesh.h"
#include "tests/support/RenderFixture.h"

namespace engine {
namespace {

constexpr Color kGrass = detail::Rgb(0x5b9e4a);
constexpr Color kOrange = detail::Rgb(0xf29b1d);
constexpr Color kAsphalt = detail::Rgb(0x4a4d55);

// Orange with white stripes along both edges, as ramps wear them.
std::shared_ptr<const Texture> StripeTexture() {
  // Starts all white; columns 4 to 27 are then painted, which leaves a stripe of 4 texels at
  // either side.
  Image image(32, 4, Color32(255, 255, 255, 255));
  for (int x = 4; x < 28; ++x) {
    for (int y = 0; y < 4; ++y) image.SetPixel(x, y, Color32::From(kOrange));
  }
  return std::make_shared<const Texture>(std::move(image));
}

// Gives each object a material of its own, so changing one leaves the rest of the scene alone. The
// angles are in degrees.
MeshRenderer& Place(const char* name, std::shared_ptr<const Mesh> mesh, Color color, Vector3 position,
                    Vector3 euler = {}) {
  GameObject& go = CreateGameObject(name);
  go.transform().SetPosition(position);
  go.transform().SetEulerAngles(euler);
  return go.AddComponent<MeshRenderer>(std::move(mesh), std::make_shared<Material>(color));
}

// Plain pointers to components of objects in the world; they own nothing and must not outlive
// those objects.
struct Scene {
  Camera* camera;
  MeshRenderer* box;
  MeshRenderer* ramp;
};

// Ground, an orange ramp, a red box with a blob shadow, a few props and a loop in the distance.
Scene BuildScene() {
  Place("Ground", ProceduralMesh::Plane(2000, 2000), kGrass, {});
  // The slab is 0.1 thick and centred at 0.05, so it rests on the ground with its top at 0.1, the
  // height at which both ramps are placed.
  Place("Road", ProceduralMesh::Box({6, 0.1f, 80}), kAsphalt, {2, 0.05f, 30});
  // White, so that the texture's own colours show.
  MeshRenderer& ramp = Place("Ramp", ProceduralMesh::Wedge({5, 1.8f, 7}), Color::white(), {2, 0.1f, 8});
  ramp.material().mainTexture = StripeTexture();
  Place("Kicker", ProceduralMesh::CurvedRamp(5, 8, 3.5f), Color::white(), {2, 0.1f, 36})
      .material()
      .mainTexture = StripeTexture();
  Place("Loop", ProceduralMesh::Loop(9, 5, 0.6f, 6), kOrange, {-30, 0, 60}, {0, 90, 0});
  // Half of 1.5 is 0.75, so the box stands exactly on the ground.
  MeshRenderer& box = Place("Box", ProceduralMesh::Box({1.5f, 1.5f, 1.5f}), detail::Rgb(0xe63946),
                            {-3, 0.75f, 6}, {0, 25, 0});
  // On the box itself, from its centre: its own lower faces are spared.
  BlobShadow& shadow = box.gameObject().AddComponent<BlobShadow>();
  // Wider than the 1.5 box, so a dark rim shows on the grass around it.
  shadow.size = {2.6f, 2.6f};
  shadow.opacity = 0.6f;
  Place("Barrel", ProceduralMesh::Cylinder(0.45f, 1.1f, 12), detail::Rgb(0xffd23f), {-5.5f, 0.55f, 9});
  Place("Ball", ProceduralMesh::Sphere(0.7f, 14, 8), Color::white(), {5.5f, 0.7f, 5});
  Place("Person", ProceduralMesh::Capsule(0.35f, 1.8f, 12, 8), detail::Rgb(0x2f8cff), {6.5f, 0.9f, 10});
  // The alpha of 0.45 brings a blended draw into the scene.
  Place("Arch", ProceduralMesh::Box({7, 4, 0.4f}), Color(0.145f, 0.84f, 1, 0.45f), {2, 2, 22});

  GameObject& cameraObject = CreateGameObject("Main Camera");
  cameraObject.tag = "MainCamera";
  cameraObject.transform().SetPosition({-6, 6, -9});
  cameraObject.transform().LookAt({0, 1.5f, 14});
  Camera& camera = cameraObject.AddComponent<Camera>();
  return {&camera, &box, &ramp};
}

// The pixel of the picture under a world point.
Color32 PixelAt(const Image& image, const Camera& camera, Vector3 world, int scale = 1) {
  // Screen points have y up while image rows count from the top, hence the flip. The scale is the
  // one given to Capture, since the camera answers in unscaled pixels. Nothing tests what hides
  // the point: the pixel shows whatever surface is nearest along that line.
  Vector3 s = camera.WorldToScreenPoint(world);
  return image.GetPixel(static_cast<int>(s.x * scale), image.height() - 1 - static_cast<int>(s.y * scale));
}

// These colour tests compare channels by wide margins instead of exact values, leaving room for
// lighting and blending.
bool SkyBlue(Color32 c) {
  return c.b > 180 && c.b > c.r + 40 && c.b > c.g + 20;
}
bool Reddish(Color32 c) {
  return c.r > 110 && c.r > 2 * c.g && c.r > 2 * c.b;
}
// The plain sum of the channels, 0 to 765, good enough to compare two pixels of similar hue.
int Brightness(Color32 c) {
  return c.r + c.g + c.b;
}

using SceneGpuTest = testing_support::RenderFixture;

TEST_F(SceneGpuTest, SceneShowsSkyBoxRampGroundAndShadow) {
  REQUIRE_PIXELS();
  Scene scene = BuildScene();
  StepFrames(1);
  Image image = renderer().Capture(*scene.camera);
  ASSERT_EQ(image.width(), 320);
  ASSERT_EQ(image.height(), 180);
  EXPECT_TRUE(WritePng(image, PicturePath("scene")));

  // Both ends and the middle of the top row.
  for (int x : {0, 160, 319}) EXPECT_TRUE(SkyBlue(image.GetPixel(x, 0))) << "top row at x " << x;
  Color32 top = image.GetPixel(160, 0), lower = image.GetPixel(160, 30);
  EXPECT_LT(Brightness(top), Brightness(lower)) << "the sky lightens towards the horizon";
  // The box's position is its centre, which projects to the same pixel as the face in front of it.
  EXPECT_TRUE(Reddish(PixelAt(image, *scene.camera, scene.box->transform().position())));
  // On the ramp's centre line, away from the white stripes at its edges.
  Color32 ramp = PixelAt(image, *scene.camera, {2, 1.0f, 11});
  EXPECT_TRUE(ramp.r > ramp.g && ramp.g > ramp.b + 40) << "orange ramp";
  Color32 grass = PixelAt(image, *scene.camera, {-6, 0, 2});
  EXPECT_TRUE(grass.g > grass.r && grass.g > grass.b) << "green ground";
  // About 1.1 from the box's centre: inside the shadow's half size of 1.3, yet just clear of the
  // box, whose turned footprint reaches about 1.0 along z. The open point lies 3.5 to the side,
  // out of the shadow, at the same z.
  Color32 shaded = PixelAt(image, *scene.camera, {-3.2f, 0, 4.9f});
  Color32 open = PixelAt(image, *scene.camera, {-6.5f, 0, 4.9f});
  EXPECT_LT(Brightness(shaded) + 40, Brightness(open)) << "the box's blob shadow darkens the grass";
}

TEST_F(SceneGpuTest, CaptureAtScaleTwoDoublesThePixelSize) {
  REQUIRE_PIXELS();
  Scene scene = BuildScene();
  ParticleBurst& burst = scene.ramp->gameObject().AddComponent<ParticleBurst>();
  burst.startColor = detail::Rgb(0xffd23f);
  burst.count = 24;
  burst.Play();
  // A sixth of a second, for the particles to leave the ramp before the picture is taken.
  StepFrames(10);
  Image image = renderer().Capture(*scene.camera, 2);
  ASSERT_EQ(image.width(), 640);
  ASSERT_EQ(image.height(), 360);
  EXPECT_TRUE(WritePng(image, PicturePath("scene@2x")));
  EXPECT_TRUE(SkyBlue(image.GetPixel(320, 0)));
  EXPECT_TRUE(Reddish(PixelAt(image, *scene.camera, scene.box->transform().position(), 2)));
}

TEST_F(SceneGpuTest, QuadsDrawOverTheFrameInOrder) {
  REQUIRE_PIXELS();
  Camera& camera = *BuildScene().camera;
  StepFrames(1);
  QuadBatch& q = renderer().quads();
  Image checker(8, 8);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      checker.SetPixel(x, y, (x + y) % 2 ? Color32(255, 255, 255, 255) : Color32(40, 40, 40, 255));
    }
  }
  // Point filtering keeps the checks hard-edged when 8 texels are stretched over 48 pixels.
  auto texture = std::make_shared<const Texture>(std::move(checker), TextureFilter::Point);
  // The order of these calls is the drawing order, so the panel has to come before its buttons.
  q.DrawQuad({10, 10, 300, 60}, Color(0.078f, 0.129f, 0.239f, 0.92f));  // panel (#14213d, 92 %)
  q.DrawQuad({20, 20, 120, 40}, detail::Rgb(0x2ecc71));                 // primary button
  q.DrawQuad({170, 20, 120, 40}, detail::Rgb(0x3a86ff));                // secondary button
  q.DrawQuad({250, 120, 48, 48}, Color::white(), texture);
  q.DrawQuad({150, 100, 40, 40}, Color(1, 0, 0, 0.5f));  // half see-through
  Image image = renderer().Capture(camera);
  EXPECT_TRUE(WritePng(image, PicturePath("quads")));

  // Image rows count from the top, quads from the bottom.
  auto at = [&](int x, int y) { return image.GetPixel(x, image.height() - 1 - y); };
  Color32 primary = at(80, 40);
  EXPECT_TRUE(primary.g > 180 && primary.r < 100) << "the button covers the panel";
  // In the gap between the buttons, which end at x 140 and begin at x 170.
  Color32 panel = at(155, 15);
  EXPECT_TRUE(panel.b < 90 && panel.r < 40) << "navy panel";
  // Each check is 48 / 8 = 6 pixels wide, so these two pixels lie in neighbouring checks of
  // opposite shade.
  EXPECT_NE(at(250, 120), at(256, 120)) << "the texture's checks show";
  Color32 blended = at(170, 120);
  // Half of full red gives about 127 by itself; the green can only come from the world behind.
  EXPECT_TRUE(blended.r > 120 && blended.g > 40) << "half red over the world";
}

// The interface is drawn once a pixel, over the resolved world: multisampling it would only blend the
// straight edges of quads (at four times the pixel cost on a software renderer).
TEST_F(SceneGpuTest, QuadsAreDrawnOnceAPixelOverTheMultisampledWorld) {
  REQUIRE_PIXELS();
  Camera& camera = *BuildScene().camera;
  StepFrames(1);
  // With a single sample a pixel, the check below could not tell the two ways of drawing apart.
  ASSERT_GT(renderer().settings.msaaSamples, 1);
  renderer().quads().DrawQuad({50, 50, 100, 50}, Color::black());
  // Pixel 100 spans 100 to 101 with its centre at 100.5, so the white quad covers the centre but
  // not the whole pixel. Multisampling would mix in some of the black beneath.
  renderer().quads().DrawQuad({100.25f, 50, 50, 50}, Color::white());  // three of a pixel's four samples
  Image image = renderer().Capture(camera);
  auto at = [&](int x, int y) { return image.GetPixel(x, image.height() - 1 - y); };
  EXPECT_EQ(at(99, 75), Color32(0, 0, 0, 255));
  EXPECT_EQ(at(100, 75), Color32(255, 255, 255, 255)) << "its centre is inside: the whole pixel";
}

// SDL's offscreen video driver stands in for a display here; the GL code is the same as for EGL.
class WindowGpuTest : public testing_support::EngineFixture {
 protected:
  WindowGpuTest() : renderer_(RenderBackend::CreateWindow("Stuntline test", 320, 180)) {
    engine().AddSystem(renderer_);
  }
  void TearDown() override {
    // The renderer is a member here and is destroyed before the base class, so it is taken out of
    // the engine before the base tears down.
    engine().RemoveSystem(renderer_);
    EngineFixture::TearDown();
  }
  Renderer renderer_;
};

TEST_F(WindowGpuTest, PresentsFramesAndCapturesTheSameScene) {
  // Checked at run time, because creating a window backend may yield another kind or one that
  // draws no pixels; the test is then skipped, not failed.
  if (renderer_.backend().kind() != RenderBackendKind::Window || !renderer_.drawsPixels()) {
    GTEST_SKIP() << "No window with a GL context can be opened here";
  }
  Scene scene = BuildScene();
  // The renderer is a system of the engine, so these frames run through it before the capture is
  // taken.
  StepFrames(3);
  Image image = renderer_.Capture(*scene.camera);
  EXPECT_TRUE(SkyBlue(image.GetPixel(160, 0)));
  EXPECT_TRUE(Reddish(PixelAt(image, *scene.camera, scene.box->transform().position())));
}

}  // namespace
}  // namespace engine
