/*
 * Places a few shapes at known spots and checks what rays and overlap spheres report about them:
 * which collider, how far, where and facing which way. A shared helper reduces a ray along +z to
 * the name of its first hit, and several tests vary layers, trigger settings or the colliders'
 * state around it. The last test turns from queries to stepping and shows bodies falling through a
 * layer they are set to ignore.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <numbers>
#include <string>
#include <vector>

#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PhysicsObjects.h"

namespace engine {
namespace {

using testing_support::Ball;
using testing_support::StaticBox;
using testing_support::TriggerBox;

class QueryTest : public testing_support::EngineFixture {
 protected:
  /// Unit boxes on the z axis at z = 5 ("Near") and z = 10 ("Far").
  void TwoBoxes() {
    near_ = StaticBox("Near", {0, 0, 5}, {1, 1, 1}).GetComponent<Collider>();
    far_ = StaticBox("Far", {0, 0, 10}, {1, 1, 1}).GetComponent<Collider>();
  }
  /// The name of what a ray from the origin along +z hits first, or "" for nothing.
  std::string FirstHit(LayerMask mask = LayerMask::All(),
                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal) {
    RaycastHit hit;
    return Physics::Raycast({}, {0, 0, 1}, Physics::kInfinity, hit, mask, triggers) ? hit.collider->name()
                                                                                    : "";
  }
  Collider* near_ = nullptr;
  Collider* far_ = nullptr;
};

TEST_F(QueryTest, RaycastHitsTheNearestCollider) {
  TwoBoxes();
  RaycastHit hit;
  // The direction has length 2, yet the distance comes out as 4.5, up to the near face: it is
  // measured in world units and not in multiples of the direction.
  ASSERT_TRUE(Physics::Raycast({}, {0, 0, 2}, 100, hit));
  EXPECT_EQ(hit.collider, near_);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-4f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-4f);
  EXPECT_FALSE(Physics::Raycast({}, {0, 0, 1}, 4.4f)) << "too short";
  EXPECT_FALSE(Physics::Raycast({}, {0, 1, 0}, 100)) << "wrong way";
}

TEST_F(QueryTest, RaycastAllListsEveryHitNearestFirst) {
  TwoBoxes();
  // Shot from the far side, so Far comes first although it was created second: its face at 10.5 is
  // 9.5 away, Near's at 5.5 is 14.5.
  std::vector<RaycastHit> hits = Physics::RaycastAll({0, 0, 20}, {0, 0, -1});
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider, far_);
  EXPECT_EQ(hits[1].collider, near_);
  EXPECT_NEAR(hits[1].distance, 14.5f, 1e-3f);
}

TEST_F(QueryTest, RaycastRespectsTheLayerMask) {
  TwoBoxes();
  near_->gameObject().layer = 8;
  EXPECT_EQ(FirstHit(), "Near");
  EXPECT_EQ(FirstHit(~LayerMask::Of({8})), "Far");
  EXPECT_EQ(FirstHit(LayerMask::Of({8})), "Near");
  EXPECT_EQ(FirstHit(LayerMask::Of({3})), "");
}

struct TriggerCase {
  bool global;
  QueryTriggerInteraction asked;
  const char* expected;
};

class RaycastTriggers : public QueryTest, public testing::WithParamInterface<TriggerCase> {};

TEST_P(RaycastTriggers, FollowTheSetting) {
  TwoBoxes();
  TriggerBox("Zone", {0, 0, 2}, {1, 1, 1});
  Physics::SetQueriesHitTriggers(GetParam().global);
  EXPECT_EQ(FirstHit(LayerMask::All(), GetParam().asked), GetParam().expected);
}

// Ignore and Collide are paired with the opposite global value, so a query that merely followed
// the global would fail.
INSTANTIATE_TEST_SUITE_P(All, RaycastTriggers,
                         testing::Values(TriggerCase{true, QueryTriggerInteraction::UseGlobal, "Zone"},
                                         TriggerCase{false, QueryTriggerInteraction::UseGlobal, "Near"},
                                         TriggerCase{true, QueryTriggerInteraction::Ignore, "Near"},
                                         TriggerCase{false, QueryTriggerInteraction::Collide, "Zone"}));

TEST_F(QueryTest, DisabledOrDestroyedCollidersLeaveRaycasts) {
  TwoBoxes();
  // No frame is stepped in this test, so a change has to reach the next ray without one.
  near_->SetEnabled(false);
  EXPECT_EQ(FirstHit(), "Far");
  near_->SetEnabled(true);
  EXPECT_EQ(FirstHit(), "Near");
  near_->gameObject().SetActive(false);
  EXPECT_EQ(FirstHit(), "Far");
  DestroyImmediate(far_->gameObject());
  EXPECT_EQ(FirstHit(), "");
}

TEST_F(QueryTest, RaycastFindsTheChildColliderOfABody) {
  GameObject& body = CreateGameObject("Body");
  body.transform().SetPosition({0, 0, 5});
  GameObject& left = StaticBox("Left", {-1, 0, 5}, {1, 1, 1});
  GameObject& right = StaticBox("Right", {1, 0, 5}, {1, 1, 1});
  left.transform().SetParent(&body.transform());
  right.transform().SetParent(&body.transform());
  // Joins both boxes into one body; the ray must still name the box it struck, not the body.
  body.AddComponent<Rigidbody>().SetUseGravity(false);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({1, 0, 0}, {0, 0, 1}, 20, hit));
  EXPECT_EQ(hit.collider, right.GetComponent<Collider>());
  ASSERT_TRUE(Physics::Raycast({-1, 0, 0}, {0, 0, 1}, 20, hit));
  EXPECT_EQ(hit.collider, left.GetComponent<Collider>());
  right.layer = 4;
  EXPECT_FALSE(Physics::Raycast({1, 0, 0}, {0, 0, 1}, 20, ~LayerMask::Of({4})))
      << "layers count per collider";
}

struct RayCase {
  // Becomes part of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  Vector3 origin, direction;
  const char* hits;  // "" for nothing
  float distance;
  Vector3 normal;
};

class RaycastShapes : public QueryTest, public testing::WithParamInterface<RayCase> {};

// A long box turned a quarter about y (its 4 m side along z), a ground slab, a far wall and a ball.
TEST_P(RaycastShapes, HitWhereTheSurfaceIs) {
  // After the turn the box spans x from -1 to 1 and z from 8 to 12. The downward ray at z = 11.5
  // would miss it unturned, when z ends at 11.
  StaticBox("Turned", {0, 0, 10}, {4, 2, 2}).transform().SetRotation(Quaternion::Euler(0, 90, 0));
  StaticBox("Ground", {0, -3, 0}, {100, 2, 100});
  StaticBox("Wall", {0, 0, 30}, {10, 10, 2});
  GameObject& ball = Ball("Ball", {6, 0, 0}, 1);
  ball.GetComponent<Rigidbody>()->SetUseGravity(false);
  // No step runs before the ray, so the rotation set after the box was built is passed on here.
  Physics::SyncTransforms();
  const RayCase& c = GetParam();
  RaycastHit hit;
  const bool found = Physics::Raycast(c.origin, c.direction, 100, hit);
  ASSERT_EQ(found ? hit.collider->name() : "", c.hits);
  if (!found) return;
  EXPECT_NEAR(hit.distance, c.distance, 1e-3f);
  EXPECT_NEAR(Vector3::Distance(hit.normal, c.normal), 0, 1e-3f);
  // The table's directions need not have length 1: the slanted ray (1, -1, 0) drops from y = 8 to
  // the ground's top at -2, which is 10 m down and 10 * sqrt(2) along the ray.
  EXPECT_NEAR(Vector3::Distance(hit.point, c.origin + c.direction.normalized() * c.distance), 0, 1e-3f);
}

// A ray that starts inside Turned does not report it and goes on to the wall's face at z = 29, 19
// m away.
INSTANTIATE_TEST_SUITE_P(
    All, RaycastShapes,
    testing::Values(
        RayCase{"TurnedEnd", {0, 0, 0}, {0, 0, 1}, "Turned", 8, {0, 0, -1}},
        RayCase{"TurnedTop", {0, 5, 11.5f}, {0, -1, 0}, "Turned", 4, {0, 1, 0}},
        RayCase{"TurnedSide", {-5, 0, 11}, {1, 0, 0}, "Turned", 4, {-1, 0, 0}},
        RayCase{"FromInsidePassesThrough", {0, 0, 10}, {0, 0, 1}, "Wall", 19, {0, 0, -1}},
        RayCase{
            "SlantOntoGround", {0, 8, 0}, {1, -1, 0}, "Ground", 10 * std::numbers::sqrt2_v<float>, {0, 1, 0}},
        RayCase{"Ball", {0, 0, 0}, {1, 0, 0}, "Ball", 5, {-1, 0, 0}},
        RayCase{"Past", {0, 0, 0}, {0, 1, 0}, "", 0, {}}),
    [](const testing::TestParamInfo<RayCase>& info) { return std::string(info.param.name); });

TEST_F(QueryTest, OverlapSphereListsEachTouchingColliderOnce) {
  TwoBoxes();
  GameObject& ball = Ball("Ball", {0, 0, 6.2f});
  ball.GetComponent<Rigidbody>()->SetUseGravity(false);
  // Reaches 0.5 around z = 5.8: Near ends at 5.5, and the ball, centred at 6.2 with radius 0.5,
  // covers the query's centre.
  std::vector<Collider*> found = Physics::OverlapSphere({0, 0, 5.8f}, 0.5f);
  std::vector<std::string> names;
  for (Collider* c : found) names.push_back(c->name());
  // Sorted so that the check does not depend on the order of the results; a collider listed twice
  // would still show.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"Ball", "Near"}));
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 7.5f}, 0.4f).empty());
}

TEST_F(QueryTest, IgnoredLayerPairsPassThroughEachOther) {
  GameObject& ground = StaticBox("Ground", {0, -0.5f, 0}, {10, 1, 10});
  ground.layer = 10;
  GameObject& ghost = Ball("Ghost", {0, 2, 0});
  ghost.layer = 9;
  GameObject& solid = Ball("Solid", {3, 2, 0});
  solid.layer = 11;
  Physics::IgnoreLayerCollision(9, 10);
  // Asked with the layers swapped, as the setting holds for the pair in either order.
  EXPECT_TRUE(Physics::GetIgnoreLayerCollision(10, 9));
  StepSeconds(1.5);
  EXPECT_LT(ghost.transform().position().y, -2);
  EXPECT_NEAR(solid.transform().position().y, 0.5f, 0.02f);

  Physics::IgnoreLayerCollision(9, 10, false);
  ghost.transform().SetPosition({0, 2, 0});
  StepSeconds(1.5);
  EXPECT_NEAR(ghost.transform().position().y, 0.5f, 0.02f) << "collides again";
  // Ghost is resting on the ground by now, so an existing contact has to be let go. One second of
  // free fall from 0.5 covers about 4.9 m, which ends well below -2.
  Physics::IgnoreLayerCollision(9, 10);
  solid.layer = 9;
  StepSeconds(1);
  EXPECT_LT(ghost.transform().position().y, -2) << "pairs already touching are dropped";
  EXPECT_LT(solid.transform().position().y, -2) << "a layer change is picked up at the next step";
}

}  // namespace
}  // namespace engine
