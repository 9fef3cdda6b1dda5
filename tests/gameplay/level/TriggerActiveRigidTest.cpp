// Physics props behind trigger volumes: inert until the player's car comes near, inert again when it
// leaves without a hit, dynamic for good once hit; a group wakes and resets all of its props.
#include "gameplay/level/TriggerActiveRigid.h"

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "gameplay/level/GroupActiveRigid.h"
#include "gameplay/level/TriggerActiveRigidDeActive.h"
#include "tests/gameplay/level/LevelObjectFixture.h"

namespace Base::Brimwood {
namespace {

// Follows a prop through its states: asleep with no body, live while the car is inside its volume,
// kinematic again after the car leaves, and dynamic for good after a hit. Prop builds a crate
// whose child volume carries the trigger component, and Live reads the state from the body and the
// solid collider together. CarAt and CarAway drive the approach tests, a real drive on the
// throttle makes the hit, and the group test wakes its props by direct calls.
class TriggerActiveRigidTest : public LevelObjectFixture {
 protected:
  /// A crate at (x, 0.5, z) with a wide volume around it as its child, under `parent`.
  TriggerActiveRigid& Prop(float x, float z, engine::Transform* parent = nullptr) {
    // Awake waits until Prop returns, so the trigger wakes with the crate, both colliders and the
    // hit objects in place.
    engine::World::Build build(engine::World::Current());
    engine::GameObject& crate = engine::CreateGameObject("Crate", parent);
    crate.transform().SetPosition({x, 0.5f, z});
    crate.AddComponent<engine::BoxCollider>();
    engine::GameObject& volume = engine::CreateGameObject("Volume", &crate.transform());
    volume.transform().SetLocalPosition({0, 0, 0});
    // For a crate at x = 4 this volume spans x from -2 to 10, so a car at x = 0 is inside it
    // without touching the crate.
    volume.AddComponent<engine::BoxCollider>().SetSize({12, 4, 12});
    auto& trigger = volume.AddComponent<TriggerActiveRigid>();
    // Each call overwrites this field, so it refers to the splinters of the prop built last.
    shown = engine::CreateGameObject("Splinters", &crate.transform());
    trigger.interactiveGameOjects.emplace_back(shown);
    return trigger;
  }
  // The body is tested first because a prop that has never been woken has none.
  static bool Live(const TriggerActiveRigid& prop) {
    return prop.body && !prop.body->isKinematic() && prop.interactiveCollider->enabled();
  }

  engine::Ref<engine::GameObject> shown;
};

TEST_F(TriggerActiveRigidTest, APropStartsInertWithItsSolidColliderOffAndItsHitObjectsHidden) {
  TriggerActiveRigid& prop = Prop(4, 20);
  StepFrames(1);
  engine::GameObject& crate = prop.transform().parent()->gameObject();
  EXPECT_EQ(prop.target.get(), &crate);
  auto* reporter = crate.GetComponent<TriggerActiveRigidDeActive>();
  ASSERT_NE(reporter, nullptr);
  EXPECT_EQ(reporter->triggerActiveRigid.get(), &prop);
  EXPECT_TRUE(prop.activeCollider->isTrigger());
  EXPECT_FALSE(prop.interactiveCollider->enabled());
  EXPECT_FALSE(prop.body);
  EXPECT_FALSE(shown->activeSelf());
}

TEST_F(TriggerActiveRigidTest, ThePropIsLiveOnlyWhileTheCarIsNearWithoutHittingIt) {
  TriggerActiveRigid& prop = Prop(4, 20);
  CarAt(20);  // beside the crate, inside its volume
  EXPECT_TRUE(Live(prop));
  EXPECT_TRUE(prop.body->detectCollisions());
  CarAway();
  EXPECT_FALSE(Live(prop));
  // Leaving keeps the body and makes it kinematic, whereas a group reset removes it.
  ASSERT_TRUE(prop.body);
  EXPECT_TRUE(prop.body->isKinematic());
  EXPECT_FALSE(prop.interactiveCollider->enabled());
  CarAt(20);  // and it wakes again
  EXPECT_TRUE(Live(prop));
}

TEST_F(TriggerActiveRigidTest, AHitLeavesThePropDynamicAndRemovesItsVolume) {
  TriggerActiveRigid& prop = Prop(0, 20);
  // Both references are taken before the hit, because the volume is destroyed with the trigger
  // component on it and prop must not be used after that.
  engine::Ref<engine::GameObject> crate = prop.target;
  engine::Ref<engine::GameObject> volume = prop.gameObject();
  car->throttle = 1;
  ASSERT_TRUE(RunUntil([&] { return !volume; }, 600));
  car->throttle = 0;
  ASSERT_TRUE(crate);
  EXPECT_TRUE(shown->activeSelf());
  // Leaving would put an unhit prop back to sleep; here the body has to stay dynamic.
  CarAway();
  auto* body = crate->GetComponent<engine::Rigidbody>();
  ASSERT_NE(body, nullptr);
  EXPECT_FALSE(body->isKinematic());
  EXPECT_TRUE(crate->GetComponent<engine::BoxCollider>()->enabled());
}

TEST_F(TriggerActiveRigidTest, ABodyAlreadyOnThePropIsMadeInertAndGivesItsMass) {
  TriggerActiveRigid* prop = nullptr;
  {
    engine::World::Build build(engine::World::Current());
    engine::GameObject& crate = engine::CreateGameObject("Heavy");
    crate.AddComponent<engine::BoxCollider>();
    crate.AddComponent<engine::Rigidbody>().SetMass(300);
    engine::GameObject& volume = engine::CreateGameObject("Volume", &crate.transform());
    volume.AddComponent<engine::BoxCollider>().SetSize({6, 4, 6});
    prop = &volume.AddComponent<TriggerActiveRigid>();
  }
  // Awake ran when the build scope closed, so the mass of 300 is already taken over without a
  // frame step.
  EXPECT_EQ(prop->mass, 300);
  EXPECT_TRUE(prop->body->isKinematic());
  EXPECT_FALSE(prop->body->detectCollisions());
  EXPECT_TRUE(log().ContainsFragment("Heavy has a Rigidbody"));
}

TEST_F(TriggerActiveRigidTest, AGroupWakesAndResetsAllItsProps) {
  engine::GameObject& group = engine::CreateGameObject("Group");
  // The props stand 30 m to either side, so their volumes begin at x = 24 and x = -24 and the car
  // parked at the origin cannot wake them.
  TriggerActiveRigid& a = Prop(30, 60, &group.transform());
  TriggerActiveRigid& b = Prop(-30, 60, &group.transform());
  // Added after its props, because it has already collected both by the next line.
  auto& rigids = group.AddComponent<GroupActiveRigid>();
  ASSERT_EQ(rigids._activeRigiControllers.size(), 2u);
  rigids.ActiveRigids();
  EXPECT_TRUE(Live(a));
  EXPECT_TRUE(Live(b));
  rigids.ResetRigids();
  // The bodies are expected to be gone after one more frame, not straight after the reset.
  StepFrames(1);
  EXPECT_FALSE(a.body);
  EXPECT_FALSE(b.body);
  EXPECT_FALSE(a.interactiveCollider->enabled());
}

}  // namespace
}  // namespace Base::Brimwood
