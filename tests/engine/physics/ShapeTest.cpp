/*
 * Checks the size of each collider kind by casting rays down onto it, and its contact surface by
 * letting bodies settle. The parameterised test takes a build function and an expected top from
 * each case, so a new shape needs only a new entry. Separate tests cover a world created without
 * an engine and bodies resting on a triangle mesh.
 */
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PhysicsObjects.h"

namespace engine {
namespace {

const std::vector<Vector3> kCubeCorners = {{-0.5f, -0.5f, -0.5f}, {0.5f, -0.5f, -0.5f}, {-0.5f, 0.5f, -0.5f},
                                           {0.5f, 0.5f, -0.5f},   {-0.5f, -0.5f, 0.5f}, {0.5f, -0.5f, 0.5f},
                                           {-0.5f, 0.5f, 0.5f},   {0.5f, 0.5f, 0.5f}};
// A 4 m square of two triangles at y = 0.
const std::vector<Vector3> kQuad = {{-2, 0, -2}, {2, 0, -2}, {2, 0, 2}, {-2, 0, 2}};
// Both triangles are wound the same way, with their normals towards +y: for 0, 2, 1 the edges (4,
// 0, 4) and (4, 0, 0) have the cross product (0, 16, 0).
const std::vector<int> kQuadTriangles = {0, 2, 1, 0, 3, 2};

struct ShapeCase {
  const char* name;
  std::function<void(GameObject&)> build;
  float top;  // where a ray straight down onto the object at the origin meets it
};

class ColliderShapes : public testing_support::EngineFixture,
                       public testing::WithParamInterface<ShapeCase> {};

TEST_P(ColliderShapes, HaveTheirDocumentedSize) {
  {
    // The inner braces end the build scope before the ray is cast, so the query sees the shape
    // fully configured.
    World::Build build(world());
    GetParam().build(CreateGameObject("Shape"));
  }
  RaycastHit hit;
  // The ray is 0.01 off the axis in x and z. On the curved tops this lowers the hit by about
  // 0.0002 at radius 0.5, well inside the 0.002 tolerance.
  ASSERT_TRUE(Physics::Raycast({0.01f, 10, 0.01f}, {0, -1, 0}, 20, hit));
  EXPECT_NEAR(hit.point.y, GetParam().top, 2e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    All, ColliderShapes,
    testing::Values(
        ShapeCase{"Box",
                  [](GameObject& go) {
                    go.AddComponent<BoxCollider>().SetSize({1, 3, 1});
                  },
                  1.5f},
        ShapeCase{"BoxCentre",
                  [](GameObject& go) {
                    go.AddComponent<BoxCollider>().SetCenter({0, 2, 0});
                  },
                  2.5f},
        ShapeCase{"Sphere", [](GameObject& go) { go.AddComponent<SphereCollider>().SetRadius(0.8f); }, 0.8f},
        ShapeCase{"SphereScaled",
                  [](GameObject& go) {
                    // A sphere cannot stretch, so the largest scale axis applies in all
                    // directions: radius 0.5 · 3 = 1.5, seen along y although only z is scaled.
                    go.transform().SetLocalScale({1, 1, 3});
                    go.AddComponent<SphereCollider>();
                  },
                  1.5f},
        ShapeCase{"CapsuleUpright", [](GameObject& go) { go.AddComponent<CapsuleCollider>().SetHeight(3); },
                  1.5f},
        ShapeCase{"CapsuleLying",
                  [](GameObject& go) {
                    auto& c = go.AddComponent<CapsuleCollider>();
                    c.SetHeight(3);
                    // Turns the long axis away from y, so the ray meets the capsule's side at its
                    // radius, 0.5, instead of its end at 1.5.
                    c.SetDirection(2);
                  },
                  0.5f},
        ShapeCase{"ConvexHull",
                  [](GameObject& go) {
                    auto& m = go.AddComponent<MeshCollider>();
                    m.SetConvex(true);
                    m.SetMesh(kCubeCorners);
                  },
                  0.51f},  // a hull's margin lies outside its points
        ShapeCase{"TriangleMesh",
                  [](GameObject& go) {
                    go.transform().SetPosition({0, 1, 0});
                    go.AddComponent<MeshCollider>().SetMesh(kQuad, kQuadTriangles);
                  },
                  1.0f}),
    [](const testing::TestParamInfo<ShapeCase>& info) { return std::string(info.param.name); });

TEST(CollidersWithoutAnEngine, StayOutOfAnySimulation) {
  World world;
  GameObject& go = world.CreateGameObject("Loose");
  auto& box = go.AddComponent<BoxCollider>();
  EXPECT_EQ(box.attachedRigidbody(), nullptr);
  // The ray runs straight through the box's centre, so a hit would mean the box had joined a
  // simulation.
  EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}));
}

class MeshTest : public testing_support::EngineFixture {};

TEST_F(MeshTest, BodiesRestOnATriangleMeshAndHullsRestOnTheGround) {
  {
    World::Build build(world());
    CreateGameObject("Ground").AddComponent<MeshCollider>().SetMesh(kQuad, kQuadTriangles);
  }
  GameObject& ball = testing_support::Ball("Ball", {0, 3, 0});
  GameObject& crate = CreateGameObject("Crate");
  // The crate covers 0.5 to 1.5 in x and z: inside the 4 m quad and clear of the ball at the
  // origin.
  crate.transform().SetPosition({1, 2, 1});
  auto& hull = crate.AddComponent<MeshCollider>();
  hull.SetMesh(kCubeCorners);  // not convex: under a body it becomes its hull, with a warning
  crate.AddComponent<Rigidbody>();
  // Checked before any step, so the switch to a hull must happen when the body is added.
  EXPECT_TRUE(log().ContainsFragment("simulated as its convex hull"));
  StepSeconds(3);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f);
  // Half the cube, 0.5, plus the hull's margin of 0.01.
  EXPECT_NEAR(crate.transform().position().y, 0.51f, 0.02f);
}

}  // namespace
}  // namespace engine
