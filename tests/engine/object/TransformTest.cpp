#include "engine/object/Transform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>

#include "engine/object/World.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/VectorExpect.h"

namespace engine {
namespace {

using testing_support::ExpectNear;

using TransformTest = testing_support::EngineFixture;

TEST_F(TransformTest, WorldPoseComposesDownTheHierarchy) {
  Transform& parent = CreateGameObject("P").transform();
  parent.SetPosition({10, 0, 0});
  parent.SetRotation(Quaternion::Euler(0, 90, 0));
  parent.SetLocalScale({2, 2, 2});
  Transform& child = CreateGameObject("C", &parent).transform();
  child.SetLocalPosition({0, 0, 1});
  ExpectNear(child.position(), {12, 0, 0});
  child.SetPosition({10, 5, 0});
  ExpectNear(child.localPosition(), {0, 2.5f, 0});
  ExpectNear(child.forward(), Vector3::right());
  EXPECT_EQ(child.parent(), &parent);
}

TEST_F(TransformTest, SetParentKeepsWorldPoseOrLocalPose) {
  Transform& parent = CreateGameObject("P").transform();
  parent.SetPosition({0, 3, 0});
  Transform& a = CreateGameObject("A").transform();
  a.SetPosition({1, 1, 1});
  a.SetParent(&parent);
  ExpectNear(a.position(), {1, 1, 1});
  ExpectNear(a.localPosition(), {1, -2, 1});

  Transform& b = CreateGameObject("B").transform();
  b.SetPosition({1, 1, 1});
  b.SetParent(&parent, false);
  ExpectNear(b.position(), {1, 4, 1});

  a.SetParent(nullptr);
  EXPECT_EQ(a.parent(), nullptr);
  ExpectNear(a.position(), {1, 1, 1});
}

TEST_F(TransformTest, RefusesCycles) {
  Transform& a = CreateGameObject("A").transform();
  Transform& b = CreateGameObject("B", &a).transform();
  a.SetParent(&b);
  EXPECT_EQ(a.parent(), nullptr);
  EXPECT_TRUE(log().ContainsFragment("cannot become a child"));
}

TEST_F(TransformTest, FindsByPathAndOrdersSiblings) {
  Transform& car = CreateGameObject("Car").transform();
  Transform& model = CreateGameObject("Model", &car).transform();
  Transform& shadow = CreateGameObject("shadow", &model).transform();
  Transform& wheel = CreateGameObject("Wheel", &car).transform();
  EXPECT_EQ(car.Find("Model/shadow"), &shadow);
  EXPECT_EQ(car.Find("Model/missing"), nullptr);
  EXPECT_EQ(wheel.GetSiblingIndex(), 1);
  wheel.SetAsFirstSibling();
  EXPECT_EQ(&car.GetChild(0), &wheel);
  EXPECT_EQ(model.GetSiblingIndex(), 1);
  EXPECT_TRUE(shadow.IsChildOf(car));
  EXPECT_EQ(&shadow.root(), &car);
}

TEST_F(TransformTest, WorldStampChangesWithAnythingOnTheChainAndNothingElse) {
  Transform& root = CreateGameObject("Root").transform();
  Transform& mid = CreateGameObject("Mid", &root).transform();
  Transform& leaf = CreateGameObject("Leaf", &mid).transform();
  Transform& sibling = CreateGameObject("Sibling", &root).transform();
  Transform& below = CreateGameObject("Below", &leaf).transform();
  Transform& elsewhere = CreateGameObject("Elsewhere").transform();

  std::uint64_t seen = leaf.worldStamp();
  auto changed = [&] {
    const std::uint64_t now = leaf.worldStamp();
    const bool moved = now != seen;
    seen = now;
    return moved;
  };
  (void)leaf.position();
  (void)leaf.rotation();
  sibling.SetLocalPosition({1, 0, 0});
  below.SetLocalRotation(Quaternion::Euler(0, 45, 0));
  elsewhere.SetPosition({0, 4, 0});
  mid.SetAsLastSibling();
  EXPECT_FALSE(changed()) << "reads, siblings, children and other trees leave it";

  const std::function<void()> changes[] = {
      [&] {
        leaf.SetLocalPosition({0, 1, 0});
      },
      [&] {
        leaf.SetPosition({0, 2, 0});
      },
      [&] { leaf.SetRotation(Quaternion::Euler(10, 0, 0)); },
      [&] {
        leaf.SetLocalEulerAngles({0, 20, 0});
      },
      [&] {
        leaf.SetLocalScale({2, 2, 2});
      },
      [&] {
        mid.SetLocalPosition({3, 0, 0});
      },
      [&] { root.SetLocalRotation(Quaternion::Euler(0, 90, 0)); },
      [&] {
        root.SetLocalScale({1, 2, 1});
      },
      [&] { leaf.SetParent(&elsewhere, false); },
      [&] { elsewhere.SetParent(&sibling, false); },
  };
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    changes[i]();
    EXPECT_TRUE(changed()) << "change " << i;
  }
}

TEST_F(TransformTest, ReparentingUnderAnInactiveParentDisables) {
  struct Counter : Behaviour {
    int disables = 0;
    void OnDisable() override { ++disables; }
  };
  GameObject& off = CreateGameObject("Off");
  off.SetActive(false);
  GameObject& go = CreateGameObject("A");
  Counter& c = go.AddComponent<Counter>();
  go.transform().SetParent(&off.transform());
  EXPECT_FALSE(go.activeInHierarchy());
  EXPECT_EQ(c.disables, 1);
}

}  // namespace
}  // namespace engine
