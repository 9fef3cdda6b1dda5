// Colliders and bodies are placed again only when their transform chain changed: whatever on the chain
// moved, the simulation must see it at the next step.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>

#include "engine/object/World.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PhysicsObjects.h"

namespace engine {
namespace {

using testing_support::Ball;
using testing_support::StaticBox;
using testing_support::TriggerBox;

/// What a ray straight down through `at` hits first (triggers included), or "" for nothing.
std::string HitBelow(Vector3 at, float* top = nullptr) {
  RaycastHit hit;
  if (!Physics::Raycast(at + Vector3{0, 20, 0}, {0, -1, 0}, 40, hit, LayerMask::All(),
                        QueryTriggerInteraction::Collide))
    return "";
  if (top) *top = hit.point.y;
  return hit.collider->name();
}

/// A unit box two metres along x from the origin, under a parent under a grandparent, and another root
/// six metres the other way to re-parent onto.
struct Chain {
  Transform& grand;
  Transform& parent;
  Transform& box;
  Transform& other;
};

struct ChainMove {
  std::string name;
  std::function<void(Chain&)> move;
};

void PrintTo(const ChainMove& move, std::ostream* out) {
  *out << move.name;
}

class StaticColliderSync : public testing_support::EngineFixture,
                           public testing::WithParamInterface<ChainMove> {};

TEST_P(StaticColliderSync, FollowsWhateverMovedOnItsChain) {
  Chain chain{CreateGameObject("Grand").transform(), CreateGameObject("Parent").transform(),
              StaticBox("Box", {2, 0, 0}, {1, 1, 1}).transform(), CreateGameObject("Other").transform()};
  chain.parent.SetParent(&chain.grand);
  chain.box.SetParent(&chain.parent);
  chain.other.SetPosition({-6, 0, 0});
  StepFrames(2);  // synchronised where it was, twice: nothing moved in between
  ASSERT_EQ(HitBelow({2, 0, 0}), "Box");

  GetParam().move(chain);
  StepFrames(1);
  const Vector3 now = chain.box.position();
  ASSERT_GT(Vector3::Distance(now, {2, 0, 0}), 1.5f) << "the case moves the box clear of where it was";
  float top = 0;
  EXPECT_EQ(HitBelow(now, &top), "Box");
  EXPECT_NEAR(top, now.y + 0.5f * chain.box.lossyScale().y, 1e-3f);
  EXPECT_EQ(HitBelow({2, 0, 0}), "") << "nothing is left where it was";
}

INSTANTIATE_TEST_SUITE_P(
    Moves, StaticColliderSync,
    testing::Values(
        ChainMove{"Itself",
                  [](Chain& c) {
                    c.box.SetPosition({8, 0, 0});
                  }},
        ChainMove{"ItsParent",
                  [](Chain& c) {
                    c.parent.SetLocalPosition({0, 0, 6});
                  }},
        ChainMove{"ItsGrandparentTurned", [](Chain& c) { c.grand.SetRotation(Quaternion::Euler(0, 90, 0)); }},
        ChainMove{"ItsParentScaled",
                  [](Chain& c) {
                    c.parent.SetLocalScale({3, 3, 3});
                  }},
        ChainMove{"ReparentedKeepingItsLocalPose", [](Chain& c) { c.box.SetParent(&c.other, false); }},
        ChainMove{"ItsParentReparented", [](Chain& c) { c.parent.SetParent(&c.other, false); }}),
    [](const auto& info) { return info.param.name; });

class BodySync : public testing_support::EngineFixture {
 protected:
  /// A ball asleep on a ground, under a holder object; the ground's top face is at y = 0.
  GameObject& SleepingBall(Transform& holder) {
    StaticBox("Ground", {0, -0.5f, 0}, {40, 1, 40});
    GameObject& ball = Ball("Ball", {0, 0.5f, 0});
    ball.transform().SetParent(&holder);
    EXPECT_TRUE(RunUntil([&] { return ball.GetComponent<Rigidbody>()->IsSleeping(); }));
    return ball;
  }
};

TEST_F(BodySync, SleepingBodyFollowsItsMovedParent) {
  Transform& holder = CreateGameObject("Holder").transform();
  SleepingBall(holder);
  holder.SetPosition({5, 0, 0});
  Physics::SyncTransforms();
  EXPECT_EQ(HitBelow({5, 0, 0}), "Ball");
  EXPECT_EQ(HitBelow({0, 0, 0}), "Ground");
}

TEST_F(BodySync, TriggerMovedOnASleepingBodyIsPlacedThere) {
  Transform& holder = CreateGameObject("Holder").transform();
  GameObject& ball = SleepingBall(holder);
  GameObject& sensor = TriggerBox("Sensor", {0, 0.5f, 0}, {0.5f, 0.5f, 0.5f});
  sensor.transform().SetParent(&ball.transform());
  StepFrames(1);
  ASSERT_TRUE(ball.GetComponent<Rigidbody>()->IsSleeping());

  sensor.transform().SetLocalPosition({0, 0, 3});
  Physics::SyncTransforms();
  EXPECT_EQ(HitBelow({0, 0, 3}), "Sensor");
  EXPECT_TRUE(ball.GetComponent<Rigidbody>()->IsSleeping()) << "a trigger moving does not wake its body";
}

}  // namespace
}  // namespace engine
