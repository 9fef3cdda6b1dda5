/*
 * Checks how ClaimInstance settles which component holds a shared static reference when a second
 * one arrives and when a scene is loaded. A probe claims the reference as it wakes, under a rule
 * the test has picked beforehand. The checks then look at which objects are alive and where the
 * reference points.
 */
#include "core/SingleInstance.h"

#include <gtest/gtest.h>

#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "tests/support/EngineFixture.h"

namespace Base {
namespace {

// Rule and instance are static and outlive a single test, so a test sets the rule before it
// creates a probe: Awake reads it at once.
struct Probe : engine::Behaviour {
  static inline engine::Ref<Probe> instance;
  static inline InstanceRule rule = InstanceRule::FirstWinsAndPersists;
  void Awake() override { ClaimInstance(instance, *this, rule); }
};

class SingleInstanceTest : public testing_support::EngineFixture {
 protected:
  SingleInstanceTest() {
    world().scenes().RegisterScene("Next", [](engine::Scene&) {});
  }

  Probe& Create(const char* name) { return world().CreateGameObject(name).AddComponent<Probe>(); }
  void LoadNextScene() {
    ASSERT_TRUE(world().scenes().LoadScene("Next"));
    StepFrames(1);
  }
};

TEST_F(SingleInstanceTest, EachRuleSettlesASecondArrivalAndASceneLoad) {
  struct Case {
    const char* name;
    InstanceRule rule;
    bool secondWins;
    bool secondSurvives;
    bool instanceSurvivesLoad;
  };
  const Case cases[] = {
      {"first wins and persists", InstanceRule::FirstWinsAndPersists, false, false, true},
      {"first wins for its scene", InstanceRule::FirstWinsForScene, false, false, false},
      {"latest wins", InstanceRule::LatestWins, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Probe::rule = c.rule;
    engine::Ref<engine::GameObject> first = Create("First").gameObject();
    engine::Ref<engine::GameObject> second = Create("Second").gameObject();

    EXPECT_TRUE(first);
    EXPECT_EQ(static_cast<bool>(second), c.secondSurvives);
    EXPECT_EQ(&Probe::instance->gameObject(), c.secondWins ? second.get() : first.get());

    LoadNextScene();
    EXPECT_EQ(static_cast<bool>(Probe::instance), c.instanceSurvivesLoad);
    // The persisting winner survives the load and would also win the next case, so it is removed
    // here. Under the other two rules the load has already taken it.
    if (first) engine::DestroyImmediate(*first);
  }
}

TEST_F(SingleInstanceTest, AfterTheScenesInstanceIsGoneTheNextOneWins) {
  Probe::rule = InstanceRule::FirstWinsForScene;
  Create("First");
  LoadNextScene();

  Probe& next = Create("Next");

  EXPECT_EQ(Probe::instance.get(), &next);
}

// A loser on an object of its own takes that object with it. Here the object belongs to the
// winner, so only the extra component may go.
TEST_F(SingleInstanceTest, DuplicateOnTheWinnersObjectRemovesOnlyItself) {
  Probe::rule = InstanceRule::FirstWinsAndPersists;
  Probe& first = Create("Manager");

  // Held as a Ref because the component is already gone when AddComponent returns; the Ref then
  // reads as false.
  engine::Ref<Probe> duplicate = first.gameObject().AddComponent<Probe>();

  EXPECT_FALSE(duplicate);
  EXPECT_EQ(Probe::instance.get(), &first);
  EXPECT_EQ(first.gameObject().GetComponents<Probe>().size(), 1u);
}

}  // namespace
}  // namespace Base
