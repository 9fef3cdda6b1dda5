/*
 * Checks what DrawList::Collect gathers from the world for one frame: the meshes in view and their
 * order, their matrices, the blob shadows each one receives and the particle quads. The fixture's
 * camera stands unturned at (0, 1, -10) and looks along +z, so an object's view depth is its z
 * plus 10. A test places its objects, steps time where motion matters, then collects and reads the
 * plain lists, with no GL context involved. Each collection is a snapshot: a later change to the
 * world or the clock needs a new one.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include "engine/app/Time.h"
#include "engine/camera/Camera.h"
#include "engine/object/World.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleBurst.h"
#include "engine/render/ProceduralMesh.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

class DrawListTest : public testing_support::EngineFixture {
 protected:
  DrawListTest() {
    GameObject& go = CreateGameObject("Camera");
    go.transform().SetPosition({0, 1, -10});
    camera_ = &go.AddComponent<Camera>();
  }

  // Every call makes its own material, so a test can find a draw again by its colour. The position
  // is set in world space even under a parent; tests that want a local one set it afterwards.
  MeshRenderer& Box(const char* name, Vector3 position, Color color = Color(1, 0, 0),
                    Transform* parent = nullptr) {
    GameObject& go = CreateGameObject(name, parent);
    go.transform().SetPosition(position);
    return go.AddComponent<MeshRenderer>(box_, std::make_shared<Material>(color));
  }

  DrawList Collect() { return DrawList::Collect(*camera_, 320, 180, RenderSettings{}); }

  Camera* camera_;
  std::shared_ptr<const Mesh> box_ = ProceduralMesh::Box();
};

TEST_F(DrawListTest, DrawsOnlyWhatTheCameraCanSee) {
  Box("InFront", {0, 1, 0});
  Box("Behind", {0, 1, -20});
  Box("FarLeft", {-100, 1, 0});
  Box("PastFarPlane", {0, 1, 2000});
  // This box and the three after it stand in plain view at depth 15, so each can be missing from
  // the list for just the one property changed on it.
  Box("Disabled", {0, 1, 5}).SetEnabled(false);
  Box("Inactive", {0, 1, 5}).gameObject().SetActive(false);
  Box("OtherLayer", {0, 1, 5}).gameObject().layer = 3;
  // Clears bit 3 alone, so the box on layer 3 is masked out while the others stay eligible.
  camera_->cullingMask = ~(1u << 3);
  Box("NoMesh", {0, 1, 5}).mesh = nullptr;

  DrawList list = Collect();
  ASSERT_EQ(list.opaque.size(), 1u);
  // Column 3 of the model matrix is the translation, so row 2 is the world z: 0 here, against 5,
  // -20 and 2000 for other boxes.
  EXPECT_NEAR(list.opaque[0].model(2, 3), 0, 1e-6f) << "the box in front";
}

TEST_F(DrawListTest, SortsOpaqueNearFirstAndBlendedFarFirst) {
  Box("Near", {0, 1, 0});
  Box("Far", {0, 1, 20});
  // An alpha of 0.5 is what sends these two to the transparent list. Blending needs the farther
  // surface drawn first, while opaque draws go near first so that hidden pixels can be rejected
  // early.
  Box("GlassNear", {1, 1, 2}, Color(0, 1, 1, 0.5f));
  Box("GlassFar", {1, 1, 30}, Color(0, 1, 1, 0.5f));
  DrawList list = Collect();
  ASSERT_EQ(list.opaque.size(), 2u);
  ASSERT_EQ(list.transparent.size(), 2u);
  EXPECT_LT(list.opaque[0].depth, list.opaque[1].depth);
  EXPECT_GT(list.transparent[0].depth, list.transparent[1].depth);
}

TEST_F(DrawListTest, ModelMatrixFollowsTheHierarchy) {
  MeshRenderer& parent = Box("Parent", {0, 0, 10});
  parent.transform().SetLocalScale({2, 2, 2});
  parent.transform().SetRotation(Quaternion::Euler(0, 90, 0));
  // The local offset (0, 0, 1) is doubled by the parent's scale to (0, 0, 2), turned by its 90
  // degree yaw to (2, 0, 0), then moved by its position to (2, 0, 10).
  Box("Child", {}, Color(0, 0, 1), &parent.transform()).transform().SetLocalPosition({0, 0, 1});
  DrawList list = Collect();
  ASSERT_EQ(list.opaque.size(), 2u);
  for (const DrawList::MeshDraw& d : list.opaque) {
    if (d.color != Color(0, 0, 1)) continue;
    Vector3 origin = d.model.MultiplyPoint3x4({});
    EXPECT_NEAR(origin.x, 2, 1e-4f);
    EXPECT_NEAR(origin.z, 10, 1e-4f);
    // The inverse transpose shrinks normals by the scale (the shader normalises them again).
    EXPECT_NEAR(d.normalMatrix.MultiplyVector({0, 1, 0}).magnitude(), 0.5f, 1e-4f);
  }
}

// The spin must show in the collected matrix while the transform itself stays as it was set.
TEST_F(DrawListTest, SpinTurnsTheDrawingAboutTheParentsUpAxisWithGameTime) {
  GameObject& part = CreateGameObject("Part");
  part.transform().SetPosition({0, 1, 5});
  part.transform().SetRotation(Quaternion::Euler(0, 0, 30));  // the axis is the parent's, tilted
  MeshRenderer& spun = Box("Spun", {}, Color(0, 0, 1), &part.transform());
  spun.transform().SetLocalPosition({1, 0, 0});
  spun.transform().SetLocalRotation(Quaternion::Euler(90, 0, 0));
  spun.spin = 90;
  const Quaternion standing = spun.transform().localRotation();
  // Collects afresh on each call, so the matrix belongs to the current game time.
  auto drawn = [&] {
    for (const DrawList::MeshDraw& d : Collect().opaque)
      if (d.color == Color(0, 0, 1)) return d.model;
    // ADD_FAILURE does not leave the function, so a matrix still has to be returned after it.
    ADD_FAILURE() << "the spun box is not drawn";
    return Matrix4x4{};
  };
  // What the old per-frame turn of the parent itself would have drawn at this time.
  auto turned = [&](Vector3 local) {
    const Quaternion turn = Quaternion::AngleAxis(static_cast<float>(90 * Time::time()), Vector3::up());
    // The order matters: the box's own rotation, then its offset, then the turn about the parent's
    // up axis, then the parent's transform. Turning before the offset would spin the box in place
    // instead of carrying it round.
    return part.transform().TransformPoint(turn * (Quaternion::Euler(90, 0, 0) * local + Vector3{1, 0, 0}));
  };
  for (int step = 0; step < 3; ++step) {
    // At 90 degrees a second each step adds 45 degrees.
    StepSeconds(0.5);
    SCOPED_TRACE(Time::time());
    const Matrix4x4 model = drawn();
    // The centre shows the orbit round the parent; the corner shows that the box's orientation
    // turns too.
    for (Vector3 corner : {Vector3{}, Vector3{0.5f, 0.5f, -0.5f}})
      EXPECT_NEAR((model.MultiplyPoint3x4(corner) - turned(corner)).magnitude(), 0, 1e-4f);
  }
  EXPECT_EQ(spun.transform().localRotation(), standing) << "the transform never turns";
}

TEST_F(DrawListTest, KeepsTheNearestBlobShadowsForTheDrawsTheyReach) {
  // With the car's shadow there are five more than the list can hold, all in front of the camera.
  for (int i = 0; i < DrawList::kMaxBlobShadows + 4; ++i) {
    GameObject& go = CreateGameObject("Shadow");
    go.transform().SetPosition({0, 0, static_cast<float>(i * 5)});
    go.AddComponent<BlobShadow>();
  }
  MeshRenderer& car = Box("Car", {0, 0.5f, 0});
  GameObject& shadow = CreateGameObject("shadow", &car.transform());
  shadow.transform().SetLocalPosition({0, -0.5f, 0});  // at the wheels' contact with the ground
  shadow.AddComponent<BlobShadow>().size = {2, 4};
  Box("Wheel", {0, 0.3f, 0}, Color(0, 0, 0), &shadow.transform());
  Box("Ground", {0, -0.5f, 0}, Color(0.2f, 0.8f, 0.2f));
  Box("FarAway", {30, -0.5f, 0}, Color(0.2f, 0.2f, 0.8f));

  DrawList list = Collect();
  ASSERT_EQ(list.blobs.size(), static_cast<std::size_t>(DrawList::kMaxBlobShadows));
  for (std::size_t i = 1; i < list.blobs.size(); ++i) {
    // The tolerance also covers a tie: the car's shadow and the one for i = 0 both lie at the
    // world origin.
    EXPECT_LE((list.blobs[i - 1].origin - list.cameraPosition).magnitude(),
              (list.blobs[i].origin - list.cameraPosition).magnitude() + 1e-4f);
  }
  int carBlob = -1;
  for (std::size_t i = 0; i < list.blobs.size(); ++i) {
    // The axes are scaled by the inverse of the half size: a length of 4 gives 1 / 2 = 0.5, and a
    // width of 2 gives 1 / 1 = 1. That length singles out the car's shadow.
    if (std::abs(list.blobs[i].axisZ.magnitude() - 0.5f) < 1e-4f) carBlob = static_cast<int>(i);
  }
  ASSERT_GE(carBlob, 0) << "the car's 2 × 4 shadow is among the nearest";
  EXPECT_NEAR(list.blobs[carBlob].axisX.magnitude(), 1.0f, 1e-4f) << "half width 1";
  for (const DrawList::MeshDraw& d : list.opaque) {
    // The wheel under the shadow object is its own and the far box out of its reach; the ground and
    // the car's body above it receive it (the shader leaves what lies above the origin).
    bool receives = d.color == Color(0.2f, 0.8f, 0.2f) || d.color == Color(1, 0, 0);
    // Bit i of a draw's mask stands for list.blobs[i], so the mask has meaning only together with
    // the blob order of the same list.
    EXPECT_EQ((d.blobs >> carBlob & 1u) != 0, receives);
  }
}

TEST_F(DrawListTest, BlobShadowsOutOfViewTakeNoPlaceOfTheOnesInIt) {
  // Nearer than the one in view, but behind the camera: they could darken no pixel of the frame.
  for (int i = 0; i < DrawList::kMaxBlobShadows + 4; ++i) {
    GameObject& go = CreateGameObject("Behind");
    // The first is 2 units behind the camera and the visible one 30 in front, so choosing by
    // distance before testing the view would fill every place with these.
    go.transform().SetPosition({0, 0, -12.0f - static_cast<float>(i)});
    go.AddComponent<BlobShadow>();
  }
  GameObject& seen = CreateGameObject("InView");
  seen.transform().SetPosition({0, 0, 20});
  seen.AddComponent<BlobShadow>().size = {3, 3};

  DrawList list = Collect();
  ASSERT_EQ(list.blobs.size(), 1u);
  EXPECT_NEAR(list.blobs[0].origin.z, 20, 1e-4f);
}

TEST_F(DrawListTest, ParticlesBecomeCameraFacingQuadsFarFirst) {
  GameObject& go = CreateGameObject("Burst");
  go.transform().SetPosition({0, 1, 0});
  ParticleBurst& burst = go.AddComponent<ParticleBurst>();
  burst.count = 5;
  burst.Play();
  StepFrames(3);
  DrawList list = Collect();
  // Each particle becomes two triangles of three vertices, with no index sharing.
  ASSERT_EQ(list.particles.size(), 5u * 6);
  float previousDepth = 1e9f;
  for (std::size_t q = 0; q < list.particles.size(); q += 6) {
    // Vertices 0 and 2 are opposite corners, so their midpoint is the particle's centre.
    Vector3 centre = (list.particles[q].position + list.particles[q + 2].position) * 0.5f;
    float depth = centre.z - list.cameraPosition.z;
    EXPECT_LE(depth, previousDepth + 1e-4f);
    previousDepth = depth;
    // The quad lies in the camera's view plane.
    EXPECT_NEAR(list.particles[q].position.z, list.particles[q + 2].position.z, 1e-4f);
    EXPECT_LT(list.particles[q].color.a, 1.0f) << "fading from the first frame";
  }
}

}  // namespace
}  // namespace engine
