/*
 * Moves simple bodies through zones and into each other, and compares the enter and exit reports
 * that recorder components collect. Objects are placed first, then frames are stepped, and the log
 * is read afterwards; contacts come out of the stepping, while switching a collider off reports
 * its exit at once. The later tests cover which kinds of pair are reported at all, and what
 * happens when a collider is disabled or destroyed while inside a trigger, even from within the
 * callback itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "tests/support/ContactRecorder.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/PhysicsObjects.h"

namespace engine {
namespace {

using testing_support::Ball;
using testing_support::ContactRecorder;
using testing_support::StaticBox;
using testing_support::TriggerBox;
using Log = std::vector<std::string>;

class ContactTest : public testing_support::EngineFixture {
 protected:
  /// A ball with gravity off, moving along +x at `speed`.
  GameObject& Flying(std::string name, Vector3 position, float speed) {
    // Ball supplies the Rigidbody, so the component pointer can be dereferenced without a check.
    // With gravity off the path stays straight until something is hit, and positions can be worked
    // out by hand.
    GameObject& ball = Ball(std::move(name), position);
    auto& rb = *ball.GetComponent<Rigidbody>();
    rb.SetUseGravity(false);
    rb.SetVelocity({speed, 0, 0});
    return ball;
  }
};

TEST_F(ContactTest, BodyThroughTriggerEntersOnceAndExitsOnce) {
  GameObject& zone = TriggerBox("Zone", {0, 0, 0}, {2, 2, 2});
  GameObject& ball = Flying("Ball", {-3, 0, 0}, 6);
  auto& zoneLog = zone.AddComponent<ContactRecorder>();
  auto& ballLog = ball.AddComponent<ContactRecorder>();
  std::vector<int> perFrame;
  // The sphere of radius 0.5 touches the 2 m zone from x = -1.5 to x = 1.5. At 0.1 m a step, 90
  // steps carry it from -3 to 6, well past the exit.
  for (int i = 0; i < 90; ++i) {
    std::size_t before = zoneLog.entries.size();
    StepFrames(1);
    perFrame.push_back(static_cast<int>(zoneLog.entries.size() - before));
  }
  EXPECT_EQ(zoneLog.Log(), (Log{"TriggerEnter Ball", "TriggerExit Ball"}));
  EXPECT_EQ(ballLog.Log(), (Log{"TriggerEnter Zone", "TriggerExit Zone"}));
  EXPECT_LE(*std::max_element(perFrame.begin(), perFrame.end()), 1) << "never both in one frame";
  // From x = -3 at 6 m/s the sphere touches the zone after 15 steps and clears it after 45; contacts
  // are found at the start of a step, so each report comes up to a step later.
  EXPECT_NEAR(zoneLog.entries[0].frame, 16, 1);
  EXPECT_NEAR(zoneLog.entries[1].frame, 46, 1);
}

/// Counts only what the game cares about: bodies tagged "Player".
class PlayerZone : public Behaviour {
 public:
  // Goes up on enter and down on exit, so it returns to 0 only if the two reports pair up.
  int inside = 0;
  void OnTriggerEnter(Collider& other) override {
    if (other.CompareTag("Player")) ++inside;
  }
  void OnTriggerExit(Collider& other) override {
    if (other.CompareTag("Player")) --inside;
  }
};

TEST_F(ContactTest, TriggerCanReactToThePlayerTagOnly) {
  GameObject& zone = TriggerBox("Zone", {0, 0, 0}, {4, 4, 4});
  auto& counter = zone.AddComponent<PlayerZone>();
  GameObject& player = Flying("Player", {-3, 1, 0}, 3);
  player.tag = "Player";
  Flying("Rock", {-3, -1, 0}, 3);
  // At 3 m/s both balls are at x = -0.6 by now, inside the zone that spans -2 to 2. After the next
  // 2 s they are at 5.4 and have left.
  StepSeconds(0.8);
  EXPECT_EQ(counter.inside, 1) << "only the tagged body counts";
  StepSeconds(2);
  EXPECT_EQ(counter.inside, 0);
}

TEST_F(ContactTest, TwoDynamicBodiesGetCollisionEnterAndExit) {
  GameObject& a = Flying("A", {-2, 0, 0}, 4);
  GameObject& b = Flying("B", {2, 0, 0}, -4);
  auto& logA = a.AddComponent<ContactRecorder>();
  auto& logB = b.AddComponent<ContactRecorder>();
  // The surfaces start 3 m apart and close at 8 m/s, so they meet after about 23 steps; 60 is a
  // generous limit.
  ASSERT_TRUE(RunUntil([&] { return logA.Count("CollisionEnter") > 0; }, 60));
  EXPECT_EQ(logB.Log(), (Log{"CollisionEnter A"}));
  // The other body's velocity minus one's own: -4 - 4 = -8.
  EXPECT_NEAR(logA.lastContact.relativeVelocity.x, -8, 0.1f) << "B comes at A at 8 m/s";
  EXPECT_NEAR(logA.lastContact.normal.x, -1, 1e-3f) << "the normal points from B towards A";
  EXPECT_NEAR(logB.lastContact.normal.x, 1, 1e-3f);
  EXPECT_LT(logA.lastContact.impulse.x, -1) << "A was pushed back";
  EXPECT_EQ(logA.lastContact.thisCollider, "A");

  // Sets the separation speed directly, so the exit does not depend on how the bodies bounced.
  a.GetComponent<Rigidbody>()->SetVelocity({-5, 0, 0});
  b.GetComponent<Rigidbody>()->SetVelocity({5, 0, 0});
  StepFrames(10);
  EXPECT_EQ(logA.Log(), (Log{"CollisionEnter B", "CollisionExit B"}));
  EXPECT_EQ(logB.Log(), (Log{"CollisionEnter A", "CollisionExit A"}));
}

TEST_F(ContactTest, LandingReportsTheImpact) {
  GameObject& ball = Ball("Ball", {0, 3, 0});
  StaticBox("Ground", {0, -0.5f, 0}, {10, 1, 10});
  // Rebuilt after the ground exists, so Bullet holds the pair the other way round from ours.
  ball.GetComponent<Rigidbody>()->SetMass(2);
  auto& log = ball.AddComponent<ContactRecorder>();
  // The drop takes about 0.7 s, which leaves more than a second of resting contact in which an
  // extra enter or exit would show.
  StepSeconds(2);
  EXPECT_EQ(log.Log(), (Log{"CollisionEnter Ground"})) << "resting contact stays entered";
  EXPECT_NEAR(log.lastContact.normal.y, 1, 1e-3f);
  EXPECT_GT(log.lastContact.relativeVelocity.y, 6) << "fell 2.5 m: about 7 m/s";
  // Impulse is mass times change of speed: 2 kg at 7 m/s gives 14, with 12 as a loose lower bound.
  EXPECT_GT(log.lastContact.impulse.y, 12) << "the ground stopped 2 kg at about 7 m/s";
}

TEST_F(ContactTest, ColliderOnAChildTellsItsObjectAndTheBodysObject) {
  GameObject& zone = TriggerBox("Zone", {0, 0, 0}, {2, 2, 2});
  auto& zoneLog = zone.AddComponent<ContactRecorder>();
  GameObject& car = CreateGameObject("Car");
  car.transform().SetPosition({-4, 0, 0});
  auto& carLog = car.AddComponent<ContactRecorder>();
  GameObject& bumper = StaticBox("Bumper", {-4, 0, 0}, {0.5f, 0.5f, 0.5f});
  bumper.transform().SetParent(&car.transform());
  auto& bumperLog = bumper.AddComponent<ContactRecorder>();
  // Added last, when the bumper is already a child, so the bumper's collider becomes part of the
  // car's body. The zone then reports the bumper, while both bumper and car hear of the zone.
  auto& rb = car.AddComponent<Rigidbody>();
  rb.SetUseGravity(false);
  rb.SetVelocity({6, 0, 0});
  StepSeconds(1.5);
  EXPECT_EQ(zoneLog.Log(), (Log{"TriggerEnter Bumper", "TriggerExit Bumper"}));
  EXPECT_EQ(bumperLog.Log(), (Log{"TriggerEnter Zone", "TriggerExit Zone"}));
  EXPECT_EQ(carLog.Log(), (Log{"TriggerEnter Zone", "TriggerExit Zone"}));
}

TEST_F(ContactTest, TriggerOnABodyTravelsWithIt) {
  GameObject& wall = StaticBox("Wall", {0, 0, 0}, {1, 4, 4});
  auto& wallLog = wall.AddComponent<ContactRecorder>();
  GameObject& car = Flying("Car", {-6, 5, 0}, 6);
  GameObject& sensor = TriggerBox("Sensor", {-6, 0, 0}, {1, 1, 1});
  // Must keep the world position: the sensor stays at y = 0 and crosses the wall, which ends at y
  // = 2, while the ball passes over it at y = 5.
  sensor.transform().SetParent(&car.transform());
  StepSeconds(2);
  EXPECT_EQ(wallLog.Log(), (Log{"TriggerEnter Sensor", "TriggerExit Sensor"}));
}

TEST_F(ContactTest, OnlyActiveAndEnabledBehavioursAreTold) {
  GameObject& zone = TriggerBox("Zone", {0, 0, 0}, {2, 2, 2});
  auto& off = zone.AddComponent<ContactRecorder>();
  auto& on = zone.AddComponent<ContactRecorder>();
  off.SetEnabled(false);
  Flying("Ball", {-3, 0, 0}, 6);
  StepSeconds(1);
  EXPECT_TRUE(off.entries.empty());
  EXPECT_EQ(on.Count("TriggerEnter"), 1);
}

// Static kinds carry no Rigidbody. The others do, and DynamicSolid is the one that is not
// kinematic.
enum class Kind { StaticSolid, StaticTrigger, KinematicSolid, KinematicTrigger, DynamicSolid };

struct MatrixCase {
  Kind a, b;
  Log heardByA;
};

class ContactMatrix : public ContactTest, public testing::WithParamInterface<MatrixCase> {
 protected:
  GameObject& Make(const char* name, Kind kind, Vector3 size) {
    bool trigger = kind == Kind::StaticTrigger || kind == Kind::KinematicTrigger;
    GameObject& go = trigger ? TriggerBox(name, {}, size) : StaticBox(name, {}, size);
    if (kind == Kind::StaticSolid || kind == Kind::StaticTrigger) return go;
    auto& rb = go.AddComponent<Rigidbody>();
    rb.SetUseGravity(false);
    rb.SetKinematic(kind != Kind::DynamicSolid);
    return go;
  }
};

// Who hears about whom: triggers need a body on one side, collisions a dynamic body.
TEST_P(ContactMatrix, DecidesWhatIsReported) {
  auto& log = Make("A", GetParam().a, {2, 2, 2}).AddComponent<ContactRecorder>();
  Make("B", GetParam().b, {1, 1, 1});
  // The 1 m box sits wholly inside the 2 m one, so the pair touches without moving. Two frames
  // leave room for a report that comes a step late.
  StepFrames(2);
  EXPECT_EQ(log.Log(), GetParam().heardByA);
}

INSTANTIATE_TEST_SUITE_P(
    All, ContactMatrix,
    testing::Values(MatrixCase{Kind::StaticSolid, Kind::StaticTrigger, {}},
                    MatrixCase{Kind::StaticSolid, Kind::KinematicSolid, {}},
                    MatrixCase{Kind::KinematicSolid, Kind::KinematicSolid, {}},
                    MatrixCase{Kind::StaticTrigger, Kind::KinematicSolid, {"TriggerEnter B"}},
                    MatrixCase{Kind::StaticSolid, Kind::KinematicTrigger, {"TriggerEnter B"}},
                    MatrixCase{Kind::StaticTrigger, Kind::DynamicSolid, {"TriggerEnter B"}},
                    MatrixCase{Kind::StaticSolid, Kind::DynamicSolid, {"CollisionEnter B"}},
                    MatrixCase{Kind::KinematicSolid, Kind::DynamicSolid, {"CollisionEnter B"}}));

enum class Leaving { DisableCollider, DeactivateObject, DestroyImmediate, DestroyAtEndOfFrame };

class LeavingWhileInside : public ContactTest, public testing::WithParamInterface<Leaving> {};

TEST_P(LeavingWhileInside, TheTriggerGetsItsExit) {
  GameObject& zone = TriggerBox("Zone", {0, 0, 0}, {4, 4, 4});
  auto& zoneLog = zone.AddComponent<ContactRecorder>();
  // At rest in the middle of the zone, so an exit can come only from the removal chosen below.
  GameObject& ball = Flying("Ball", {0, 0, 0}, 0);
  StepFrames(2);
  ASSERT_EQ(zoneLog.Log(), (Log{"TriggerEnter Ball"}));
  switch (GetParam()) {
    case Leaving::DisableCollider:
      ball.GetComponent<SphereCollider>()->SetEnabled(false);
      break;
    case Leaving::DeactivateObject:
      ball.SetActive(false);
      break;
    case Leaving::DestroyImmediate:
      DestroyImmediate(ball);
      break;
    case Leaving::DestroyAtEndOfFrame:
      Destroy(ball);
      break;
  }
  // Destroy waits for the frame's end, so its exit needs stepping. The exit entry must still name
  // "Ball", even when the object was destroyed on the spot.
  StepFrames(2);
  EXPECT_EQ(zoneLog.Log(), (Log{"TriggerEnter Ball", "TriggerExit Ball"}));
}

INSTANTIATE_TEST_SUITE_P(All, LeavingWhileInside,
                         testing::Values(Leaving::DisableCollider, Leaving::DeactivateObject,
                                         Leaving::DestroyImmediate, Leaving::DestroyAtEndOfFrame));

TEST_F(ContactTest, ReEnabledColliderEntersAgain) {
  GameObject& zone = TriggerBox("Zone", {0, 0, 0}, {4, 4, 4});
  auto& zoneLog = zone.AddComponent<ContactRecorder>();
  auto& sphere = *Flying("Ball", {0, 0, 0}, 0).GetComponent<SphereCollider>();
  StepFrames(2);
  sphere.SetEnabled(false);
  EXPECT_EQ(zoneLog.Count("TriggerExit"), 1) << "delivered at once";
  // Leaving was reported inside the call, but entering again waits for the next step to find the
  // contact.
  sphere.SetEnabled(true);
  StepFrames(1);
  EXPECT_EQ(zoneLog.Log(), (Log{"TriggerEnter Ball", "TriggerExit Ball", "TriggerEnter Ball"}));
}

// True destroys the ball on the spot, false at the end of the frame.
class DestroyingInOwnEnter : public ContactTest, public testing::WithParamInterface<bool> {};

TEST_P(DestroyingInOwnEnter, IsSafe) {
  bool immediate = GetParam();
  GameObject& zone = TriggerBox("Zone", {0, 0, 0}, {2, 2, 2});
  auto& zoneLog = zone.AddComponent<ContactRecorder>();
  GameObject& ball = Flying("Ball", {-3, 0, 0}, 6);
  auto& ballLog = ball.AddComponent<ContactRecorder>();
  Ref<GameObject> ballRef(ball);
  // The handler belongs to a component of the object it destroys, so with immediate set the owner
  // goes away while its own callback is still running. The Ref turns false once the object is
  // gone.
  ballLog.onTriggerEnter = [&, immediate](Collider&) {
    immediate ? DestroyImmediate(*ballRef) : Destroy(*ballRef);
  };
  StepSeconds(1);
  EXPECT_FALSE(ballRef);
  EXPECT_EQ(zoneLog.Log(), (Log{"TriggerEnter Ball", "TriggerExit Ball"}));
}

INSTANTIATE_TEST_SUITE_P(ImmediateOrDeferred, DestroyingInOwnEnter, testing::Bool());

TEST_F(ContactTest, TriggerDestroyingTheVisitorIsSafe) {
  GameObject& zone = TriggerBox("Zone", {0, 0, 0}, {2, 2, 2});
  auto& zoneLog = zone.AddComponent<ContactRecorder>();
  zoneLog.onTriggerEnter = [](Collider& other) { DestroyImmediate(other.gameObject()); };
  // Entered in the same step as Zone, but announced after it: never told of a visitor already gone.
  auto& twinLog = TriggerBox("Twin", {0, 0, 0}, {2, 2, 2}).AddComponent<ContactRecorder>();
  // Balls at -3, -5 and -7 reach the zone a third of a second apart, so each is destroyed before
  // the next arrives.
  for (int i = 0; i < 3; ++i) Flying("Ball" + std::to_string(i), {-3.0f - 2 * i, 0, 0}, 6);
  StepSeconds(2);
  EXPECT_EQ(zoneLog.Count("TriggerEnter"), 3);
  EXPECT_EQ(zoneLog.Count("TriggerExit"), 3);
  EXPECT_TRUE(twinLog.entries.empty());
}

}  // namespace
}  // namespace engine
