#include "engine/object/Transform.h"

#include <gtest/gtest.h>

#include "engine/object/World.h"
#include "tests/support/EngineFixture.h"

namespace engine {
namespace {

using TransformTest = testing_support::EngineFixture;

void ExpectNear(Vector3 a, Vector3 b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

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
