/*
 * Drives rigid bodies through the engine's physics and compares positions, velocities and collider
 * attachments with values worked out by hand. A typical test builds objects, changes them through
 * a component or a transform, then steps frames and reads the result back from the same objects.
 * Exact figures come from single steps with gravity off; contact tests use a ground with its top
 * at y = 0 and looser limits. Parameterised suites reuse the same fixture for force, torque and
 * scale cases.
 */
#include <gtest/gtest.h>

#include <cmath>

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

// Length of one simulation step in seconds. The expected speeds assume that StepFrames(1) advances
// physics by exactly this much, so a change of the fixture's step must be made here too.
constexpr float kStep = 1.0f / 60.0f;

class RigidbodyTest : public testing_support::EngineFixture {
 protected:
  /// A 20 m square ground whose top face is at y = 0.
  GameObject& Ground() { return StaticBox("Ground", {0, -0.5f, 0}, {20, 1, 20}); }
  /// A body with gravity off, so one step shows exactly what a force did.
  Rigidbody& Floating(float mass) {
    GameObject& ball = Ball("Ball", {0, 10, 0}, 0.5f, mass);
    auto& rb = *ball.GetComponent<Rigidbody>();
    rb.SetUseGravity(false);
    // The torque cases expect undamped spin; any angular drag during the one step would lower the
    // measured speed.
    rb.SetAngularDrag(0);
    return rb;
  }
};

TEST_F(RigidbodyTest, FallingBodyComesToRestOnStaticBox) {
  Ground();
  GameObject& ball = Ball("Ball", {0, 5, 0});
  auto& rb = *ball.GetComponent<Rigidbody>();
  // The centre drops 4.5 m before contact, which takes just under a second at about 9.8 m/s², so
  // three seconds leave time to settle one radius above the ground.
  StepSeconds(3);
  EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.02f) << "resting on the top face";
  EXPECT_LT(rb.velocity().magnitude(), 0.05f);
  // Falling asleep takes an unspecified number of quiet frames, so this polls with a limit instead
  // of stepping a fixed count.
  EXPECT_TRUE(RunUntil([&] { return rb.IsSleeping(); }, 300)) << "a resting body falls asleep";
  Vector3 asleep = ball.transform().position();
  EXPECT_EQ(rb.worldCenterOfMass(), asleep) << "the transform has the body's last move";
  StepFrames(30);
  // Exact equality is intended: a sleeping body must not drift at all, not even by rounding.
  EXPECT_EQ(ball.transform().position(), asleep);
  rb.WakeUp();
  EXPECT_FALSE(rb.IsSleeping());
}

TEST_F(RigidbodyTest, GravityChangeReachesSleepingBodies) {
  Ground();
  GameObject& ball = Ball("Ball", {0, 0.5f, 0});
  auto& rb = *ball.GetComponent<Rigidbody>();
  ASSERT_TRUE(RunUntil([&] { return rb.IsSleeping(); }, 600));
  Physics::SetGravity({0, 4, 0});
  EXPECT_EQ(Physics::gravity(), (Vector3{0, 4, 0}));
  // The body is woken explicitly before gravity can lift it. An upward 4 m/s² over 30 frames (0.5
  // s) gives about 4 · 0.5² / 2 = 0.5 m, taking the centre from 0.5 to about 1.0, past the 0.9
  // limit.
  rb.WakeUp();
  StepFrames(30);
  EXPECT_GT(ball.transform().position().y, 0.9f);
}

// Shared with the torque suite, where expectedSpeed is an angular speed about y instead of a
// linear one along z.
struct ForceCase {
  ForceMode mode;
  float expectedSpeed;  // after one step, for 4 units of force along z on a 2 kg body
};

class ForceModes : public RigidbodyTest, public testing::WithParamInterface<ForceCase> {};

TEST_P(ForceModes, ChangeVelocityByMassAndStep) {
  Rigidbody& rb = Floating(2);
  rb.AddForce({0, 0, 4}, GetParam().mode);
  StepFrames(1);
  EXPECT_NEAR(rb.velocity().z, GetParam().expectedSpeed, 1e-5f);
  EXPECT_NEAR(rb.velocity().x, 0, 1e-6f);
}

// Force divides by mass and multiplies by the step: 4 / 2 / 60 ≈ 0.033. Acceleration leaves out
// the mass (4 / 60 ≈ 0.067), Impulse leaves out the step (2), and VelocityChange leaves out both
// (4).
INSTANTIATE_TEST_SUITE_P(All, ForceModes,
                         testing::Values(ForceCase{ForceMode::Force, 4.0f / 2 * kStep},
                                         ForceCase{ForceMode::Acceleration, 4.0f * kStep},
                                         ForceCase{ForceMode::Impulse, 4.0f / 2},
                                         ForceCase{ForceMode::VelocityChange, 4.0f}));

class TorqueModes : public RigidbodyTest, public testing::WithParamInterface<ForceCase> {};

TEST_P(TorqueModes, ChangeAngularVelocityByInertiaAndStep) {
  Rigidbody& rb = Floating(2);  // a 0.5 m ball: inertia 2/5 m r² = 0.2
  rb.AddTorque({0, 4, 0}, GetParam().mode);
  StepFrames(1);
  EXPECT_NEAR(rb.angularVelocity().y, GetParam().expectedSpeed, 1e-4f);
}

// Inertia takes the place of mass: an impulse of 4 gives 4 / 0.2 = 20 rad/s, and a force gives a
// sixtieth of that, about 0.33. Acceleration and VelocityChange ignore inertia, so their figures
// match the linear suite.
INSTANTIATE_TEST_SUITE_P(All, TorqueModes,
                         testing::Values(ForceCase{ForceMode::Force, 4.0f / 0.2f * kStep},
                                         ForceCase{ForceMode::Acceleration, 4.0f * kStep},
                                         ForceCase{ForceMode::Impulse, 4.0f / 0.2f},
                                         ForceCase{ForceMode::VelocityChange, 4.0f}));

TEST_F(RigidbodyTest, ForceOffTheCentreOfMassAlsoTurns) {
  Rigidbody& rb = Floating(1);
  // The arm (1, 0, 0) crossed with the impulse (0, 0, 1) is (0, -1, 0), hence the negative turn
  // about y. The offset costs no linear motion: the 1 kg body still gains the full 1 m/s along z.
  rb.AddForceAtPosition({0, 0, 1}, rb.worldCenterOfMass() + Vector3{1, 0, 0}, ForceMode::Impulse);
  StepFrames(1);
  EXPECT_NEAR(rb.velocity().z, 1, 1e-5f);
  EXPECT_LT(rb.angularVelocity().y, -1) << "a push along +z at +x turns it about -y";
}

TEST_F(RigidbodyTest, DragDividesVelocityEachStep) {
  Rigidbody& rb = Floating(1);
  rb.SetDrag(2);
  rb.SetVelocity({0, 0, 10});
  StepFrames(60);
  // Each step divides the speed by 1 + 2/60 ≈ 1.033, so 60 steps take 10 down to about 1.40.
  // Continuous decay, 10 · e⁻², would give about 1.35 and miss the tolerance.
  EXPECT_NEAR(rb.velocity().z, 10 / std::pow(1 + 2 * kStep, 60.0f), 1e-3f);
}

TEST_F(RigidbodyTest, ConstraintsFreezeAxes) {
  GameObject& ball = Ball("Ball", {0, 5, 0});
  auto& rb = *ball.GetComponent<Rigidbody>();
  rb.SetConstraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation);
  // Gravity stays on and the push is off centre, so both frozen freedoms are put to work: without
  // the constraints the ball would fall and also spin about +y.
  rb.AddForceAtPosition({1, 0, 0}, rb.worldCenterOfMass() + Vector3{0, 0, 1}, ForceMode::Impulse);
  StepFrames(30);
  EXPECT_EQ(ball.transform().position().y, 5) << "no fall";
  EXPECT_GT(ball.transform().position().x, 0.4f) << "still free along x";
  EXPECT_EQ(rb.angularVelocity(), Vector3{});
}

TEST_F(RigidbodyTest, TransformMovedByCodeTeleportsAndKeepsVelocity) {
  Rigidbody& rb = Floating(1);
  rb.SetVelocity({1, 0, 0});
  StepFrames(1);
  // Writing the transform between steps must place the body before the next step integrates it.
  // One step at 1 m/s then adds 1/60, giving x ≈ 50.017. A jump turned into speed would show up in
  // the velocity check.
  rb.transform().SetPosition({50, 3, 0});
  StepFrames(1);
  EXPECT_NEAR(rb.transform().position().x, 50 + kStep, 1e-4f);
  EXPECT_EQ(rb.transform().position().y, 3);
  EXPECT_NEAR(rb.velocity().x, 1, 1e-6f);
}

TEST_F(RigidbodyTest, KinematicMovePositionFollowsThePathAndPushes) {
  Ground();
  GameObject& pusher = StaticBox("Pusher", {0, 0.5f, 0}, {1, 1, 1});
  auto& rb = pusher.AddComponent<Rigidbody>();
  // Kinematic means the body follows its targets and ignores contacts, which is why its height can
  // be checked so tightly after it has pushed the ball.
  rb.SetKinematic(true);
  GameObject& ball = Ball("Ball", {1.2f, 0.5f, 0});
  StepFrames(10);
  for (int i = 1; i <= 60; ++i) {
    // Targets advance 0.05 m a frame, or 3 m/s, and end at x = 3. The gap to the ball is 1.2 - 0.5
    // - 0.5 = 0.2 m, so contact comes around the fourth move.
    rb.MovePosition({i * 0.05f, 0.5f, 0});
    StepFrames(1);
    ASSERT_EQ(pusher.transform().position().x, i * 0.05f) << "a kinematic body goes exactly where it is sent";
  }
  EXPECT_GT(ball.transform().position().x, 3.0f) << "the ball was pushed ahead of it";
  EXPECT_NEAR(pusher.transform().position().y, 0.5f, 1e-6f) << "never pushed back";

  Quaternion turned = Quaternion::Euler(0, 30, 0);
  rb.MoveRotation(turned);
  StepFrames(1);
  EXPECT_LT(Quaternion::Angle(pusher.transform().rotation(), turned), 1e-2f);
}

TEST_F(RigidbodyTest, StaticColliderMovedByCodeWakesWhatRestsOnIt) {
  GameObject& platform = StaticBox("Platform", {0, -0.5f, 0}, {2, 1, 2});
  GameObject& ball = Ball("Ball", {0, 1, 0});
  auto& rb = *ball.GetComponent<Rigidbody>();
  ASSERT_TRUE(RunUntil([&] { return rb.IsSleeping(); }, 600));
  // Nothing touches the sleeping ball directly, so it would hang in the air unless moving the
  // platform woke it. One second of free fall covers about 4.9 m, well past the -3 limit from a
  // rest height of 0.5.
  platform.transform().SetPosition({10, -0.5f, 0});
  StepFrames(60);
  EXPECT_LT(ball.transform().position().y, -3) << "the ball falls once its support is gone";
}

struct ScaleCase {
  Vector3 parentScale;
  float expectedTop;
};

class ColliderScale : public RigidbodyTest, public testing::WithParamInterface<ScaleCase> {};

TEST_P(ColliderScale, FollowsTheLossyScale) {
  GameObject& parent = CreateGameObject("Parent");
  GameObject& child = StaticBox("Box", {}, {1, 1, 1});
  child.transform().SetParent(&parent.transform());
  // The scale is set after parenting on purpose. SetParent keeps the world pose unless told
  // otherwise, so scaling first would be cancelled out in the child's local scale.
  parent.transform().SetLocalScale(GetParam().parentScale);
  // No frame is stepped here, so the changed transforms must be handed to physics before the ray
  // is cast.
  Physics::SyncTransforms();
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 20, hit));
  EXPECT_NEAR(hit.point.y, GetParam().expectedTop, 1e-4f);
}

// The top is half the box height times the size of the y scale: 0.5 · 3 = 1.5. A mirrored scale
// counts by magnitude, so -4 gives 2.0.
INSTANTIATE_TEST_SUITE_P(All, ColliderScale,
                         testing::Values(ScaleCase{{1, 1, 1}, 0.5f}, ScaleCase{{1, 3, 1}, 1.5f},
                                         ScaleCase{{2, -4, 2}, 2.0f}));

TEST_F(RigidbodyTest, CentreOfMassComesFromTheCollidersUnlessSet) {
  GameObject& go = CreateGameObject("Body");
  go.transform().SetPosition({0, 10, 0});
  auto& box = go.AddComponent<BoxCollider>();
  box.SetCenter({0, 1, 0});
  auto& rb = go.AddComponent<Rigidbody>();
  // No frame is stepped in this test: the centre must be right as soon as the body is added. With
  // the object at y = 10, the box's offset of 1 gives a world centre of 11, and the override of -1
  // gives 9.
  EXPECT_EQ(rb.centerOfMass(), (Vector3{0, 1, 0}));
  EXPECT_EQ(rb.worldCenterOfMass(), (Vector3{0, 11, 0}));
  rb.SetCenterOfMass({0, -1, 0});
  EXPECT_EQ(rb.worldCenterOfMass(), (Vector3{0, 9, 0}));
  EXPECT_EQ(go.transform().position(), (Vector3{0, 10, 0})) << "moving the centre does not move the object";
  rb.ResetCenterOfMass();
  EXPECT_EQ(rb.centerOfMass(), (Vector3{0, 1, 0}));
}

TEST_F(RigidbodyTest, ChildCollidersMoveWithTheBodyAndRestOnTheLowestOne) {
  Ground();
  GameObject& body = CreateGameObject("Body");
  body.transform().SetPosition({0, 3, 0});
  GameObject& top = StaticBox("Top", {}, {1, 1, 1});
  GameObject& bottom = StaticBox("Bottom", {}, {2, 0.5f, 2});
  top.transform().SetParent(&body.transform(), false);
  bottom.transform().SetParent(&body.transform(), false);
  top.transform().SetLocalPosition({0, 1, 0});
  bottom.transform().SetLocalPosition({0, -1, 0});
  // The body is added after the hierarchy is complete, so it has to take over colliders that
  // already sit on its children.
  auto& rb = body.AddComponent<Rigidbody>();
  EXPECT_EQ(top.GetComponent<BoxCollider>()->attachedRigidbody(), &rb);
  EXPECT_EQ(bottom.GetComponent<BoxCollider>()->attachedRigidbody(), &rb);
  StepSeconds(3);
  // The lower box is 0.5 tall and rests with its centre at 0.25. That puts the body's origin at
  // 1.25 and the upper box, one above it, at 2.25.
  EXPECT_NEAR(bottom.transform().position().y, 0.25f, 0.02f);
  EXPECT_NEAR(top.transform().position().y, 2.25f, 0.02f) << "the child keeps its place on the body";
}

TEST_F(RigidbodyTest, DisablingTheBodyLeavesItsCollidersStatic) {
  Ground();
  GameObject& ball = Ball("Ball", {0, 5, 0});
  auto& rb = *ball.GetComponent<Rigidbody>();
  auto& sphere = *ball.GetComponent<SphereCollider>();
  StepFrames(10);
  rb.SetEnabled(false);
  // Detachment is expected at once, without a step in between; the same holds for attachment after
  // enabling again.
  EXPECT_EQ(sphere.attachedRigidbody(), nullptr);
  Vector3 stopped = ball.transform().position();
  StepFrames(10);
  EXPECT_EQ(ball.transform().position(), stopped);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, 20, hit));
  EXPECT_EQ(hit.collider, &sphere) << "still a collider";

  rb.SetEnabled(true);
  EXPECT_EQ(sphere.attachedRigidbody(), &rb);
  // Read before any further step, so this speed can only come from the ten frames of falling
  // before the body was disabled, about 1.6 m/s.
  EXPECT_LT(rb.velocity().y, -1) << "the velocity it had is kept";
  StepFrames(10);
  EXPECT_LT(ball.transform().position().y, stopped.y);
}

TEST_F(RigidbodyTest, ReparentingMovesAColliderBetweenBodies) {
  GameObject& a = Ball("A", {0, 10, 0});
  GameObject& b = Ball("B", {5, 10, 0});
  GameObject& part = StaticBox("Part", {0, 12, 0}, {0.5f, 0.5f, 0.5f});
  auto& box = *part.GetComponent<BoxCollider>();
  part.transform().SetParent(&a.transform());
  StepFrames(1);
  EXPECT_EQ(box.attachedRigidbody(), a.GetComponent<Rigidbody>());
  part.transform().SetParent(&b.transform());
  StepFrames(1);
  EXPECT_EQ(box.attachedRigidbody(), b.GetComponent<Rigidbody>());
  part.transform().SetParent(nullptr);
  StepFrames(1);
  EXPECT_EQ(box.attachedRigidbody(), nullptr);
  // The box has already left both bodies, so destroying them must not change its attachment.
  Destroy(a);
  Destroy(b);
  StepFrames(1);
  EXPECT_EQ(box.attachedRigidbody(), nullptr);
}

// Creates, destroys, disables and re-parents bodies and colliders in a busy world; the sanitizers
// catch any dangling pointer or leak.
TEST_F(RigidbodyTest, ComponentsComeAndGoAtAnyTime) {
  Ground();
  std::vector<Ref<GameObject>> balls;
  // Each ball starts 0.3 m further along x and 1 m higher than the one before, about 1.04 m
  // between centres, so the balls fall in turn and land on one another.
  for (int i = 0; i < 12; ++i) balls.emplace_back(Ball("Ball" + std::to_string(i), {i * 0.3f, 2.0f + i, 0}));
  for (int frame = 0; frame < 120; ++frame) {
    GameObject& subject = *balls[static_cast<std::size_t>(frame) % balls.size()];
    switch (frame % 6) {
      case 0:
        subject.GetComponent<SphereCollider>()->SetEnabled(false);
        break;
      case 1:
        subject.GetComponent<SphereCollider>()->SetEnabled(true);
        break;
      case 2:
        subject.transform().SetParent(&balls[0]->transform());
        break;
      case 3:
        subject.transform().SetParent(nullptr);
        break;
      case 4:
        subject.SetActive(!subject.activeSelf());
        break;
      case 5:
        // The old body goes immediately, so the new one is added to an object without a body and
        // the collider changes owner within a single frame.
        DestroyImmediate(*subject.GetComponent<Rigidbody>());
        subject.AddComponent<Rigidbody>();
        break;
    }
    StepFrames(1);
  }
  Destroy(*balls[3]);
  // Ball 0 is destroyed while balls 2 and 8 still hang under it, so the last steps run after a
  // parent of live bodies has gone.
  DestroyImmediate(*balls[0]);
  StepFrames(5);
}

}  // namespace
}  // namespace engine
