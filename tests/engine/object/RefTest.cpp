/*
 * Checks that a Ref reads null once its object or component is destroyed, and when that happens:
 * at the end of the frame, at once, or after a delay. The tests take a Ref, destroy the target and
 * look at the Ref again. The last one covers dereferencing a null Ref in debug builds.
 */
#include "engine/object/Ref.h"

#include <gtest/gtest.h>

#include "engine/object/World.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using RefTest = testing_support::EngineFixture;

struct Marker : Behaviour {};

TEST_F(RefTest, ReadsNullOnceTheObjectIsDestroyed) {
  GameObject& go = CreateGameObject("A");
  Marker& m = go.AddComponent<Marker>();
  Ref<GameObject> goRef(go);
  Ref<Marker> compRef(m);
  // A Ref to a derived type converts to one of its base and goes null with it.
  Ref<Behaviour> baseRef = compRef;
  EXPECT_TRUE(goRef && compRef && baseRef);
  Destroy(go);
  EXPECT_TRUE(goRef) << "alive until the end of the frame";
  StepFrames(1);
  EXPECT_FALSE(goRef);
  EXPECT_FALSE(compRef);
  EXPECT_FALSE(baseRef);
  EXPECT_EQ(compRef.get(), nullptr);
}

TEST_F(RefTest, StaleHandleNeverFindsANewerObjectInTheSameSlot) {
  Ref<GameObject> stale(CreateGameObject("Old"));
  DestroyImmediate(*stale);
  StepFrames(1);  // frees the memory and the slot
  GameObject& fresh = CreateGameObject("New");
  EXPECT_FALSE(stale);
  EXPECT_TRUE(Ref<GameObject>(fresh));
}

TEST_F(RefTest, DestroyingAComponentLeavesTheObject) {
  GameObject& go = CreateGameObject("A");
  Ref<Marker> m(go.AddComponent<Marker>());
  Destroy(*m);
  StepFrames(1);
  EXPECT_FALSE(m);
  EXPECT_EQ(go.GetComponent<Marker>(), nullptr);
  EXPECT_TRUE(Ref<GameObject>(go));
}

TEST_F(RefTest, DelayedDestroyWaitsForScaledTime) {
  Ref<GameObject> go(CreateGameObject("A"));
  Destroy(*go, 0.5f);
  // The 0.5 second delay runs out on frame 30, so the object must outlive 29 frames.
  StepFrames(29);
  EXPECT_TRUE(go);
  StepFrames(1);
  EXPECT_FALSE(go);
}

TEST_F(RefTest, DereferencingANullRefStopsDebugBuildsWhereItHappens) {
#ifdef NDEBUG
  GTEST_SKIP() << "the check is a debug-build assertion";
#else
  // This style reruns the test in a fresh child process instead of just forking a threaded one.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  Ref<GameObject> stale(CreateGameObject("A"));
  DestroyImmediate(*stale);
  const Ref<GameObject> never;
  for (const Ref<GameObject>& ref : {stale, never}) {
    EXPECT_DEATH(static_cast<void>(ref->name()), "Ref dereferenced while null");
    EXPECT_DEATH(static_cast<void>((*ref).name()), "Ref dereferenced while null");
  }
#endif
}

}  // namespace
}  // namespace engine
