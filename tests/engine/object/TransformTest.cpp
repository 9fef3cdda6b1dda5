/*
 * Checks transform hierarchies: composing world poses, reparenting, path lookup, sibling order and
 * the two stamps that tell when a pose or a set of children changed. The stamp tests compare a
 * stamp before and after, first with steps that must leave it alone, then with steps that must
 * change it. The longest test takes two trees through a chain of edits and compares each world
 * pose with one worked out independently from local values. Steps in these lists build on one
 * another, so their order matters.
 */
#include "engine/object/Transform.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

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
  // Local (0, 0, 1) doubles to (0, 0, 2), the 90 degree turn makes it (2, 0, 0), and the parent's
  // position brings it to (12, 0, 0).
  ExpectNear(child.position(), {12, 0, 0});
  child.SetPosition({10, 5, 0});
  // The world offset (0, 5, 0) is divided by the parent's scale of 2.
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
  // Keeping the world pose is the default, so local y becomes 1 - 3 = -2.
  ExpectNear(a.localPosition(), {1, -2, 1});

  Transform& b = CreateGameObject("B").transform();
  b.SetPosition({1, 1, 1});
  b.SetParent(&parent, false);
  // With false the local pose stays, so world y becomes 3 + 1 = 4.
  ExpectNear(b.position(), {1, 4, 1});

  a.SetParent(nullptr);
  EXPECT_EQ(a.parent(), nullptr);
  ExpectNear(a.position(), {1, 1, 1});
}

TEST_F(TransformTest, RefusesCycles) {
  Transform& a = CreateGameObject("A").transform();
  Transform& b = CreateGameObject("B", &a).transform();
  // a is already b's parent, so accepting this would close a loop; the call logs a message and
  // leaves a without a parent.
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
  // Moving Wheel to the front pushes Model from index 0 to 1.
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
  // Takes the new stamp as the next baseline, so each call answers just for what happened since
  // the last one.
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
  // Reordering an ancestor among its siblings moves nothing in the world, so it must not count.
  mid.SetAsLastSibling();
  EXPECT_FALSE(changed()) << "reads, siblings, children and other trees leave it";

  // Covers the leaf's own values, those of its ancestors and changes of parent. The last entry
  // depends on the one before: leaf has moved under elsewhere by then, so giving elsewhere a new
  // parent changes leaf's chain.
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

TEST_F(TransformTest, ChildrenStampChangesWithEveryChildOrTheSetOfThemAndNothingElse) {
  Transform& holder = CreateGameObject("Holder").transform();
  Transform& first = CreateGameObject("First", &holder).transform();
  Transform& second = CreateGameObject("Second", &holder).transform();
  Transform& below = CreateGameObject("Below", &first).transform();
  Transform& elsewhere = CreateGameObject("Elsewhere").transform();
  Transform& stray = CreateGameObject("Stray", &elsewhere).transform();

  std::uint64_t seen = holder.childrenStamp();
  auto changed = [&] {
    const std::uint64_t now = holder.childrenStamp();
    const bool moved = now != seen;
    seen = now;
    return moved;
  };
  (void)first.position();
  (void)second.rotation();
  // Moving the holder carries the children along in the world, yet their places under it are the
  // same, so the stamp stays.
  holder.SetLocalPosition({0, 5, 0});
  below.SetLocalPosition({1, 0, 0});
  stray.SetPosition({0, 4, 0});
  EXPECT_FALSE(changed()) << "reads, the holder itself, grandchildren and other trees leave it";

  // Unlike the world stamp, this one also follows sibling order, along with children created,
  // added, taken away or destroyed. Destroying second must come last, because earlier entries use
  // it and its reference must not be used afterwards.
  const std::function<void()> changes[] = {
      [&] {
        first.SetLocalPosition({0, 1, 0});
      },
      [&] {
        second.SetPosition({0, 2, 0});
      },
      [&] { first.SetRotation(Quaternion::Euler(10, 0, 0)); },
      [&] {
        second.SetLocalEulerAngles({0, 20, 0});
      },
      [&] {
        first.SetLocalScale({2, 2, 2});
      },
      [&] { second.SetAsFirstSibling(); },
      [&] { CreateGameObject("Third", &holder); },
      [&] { stray.SetParent(&holder, false); },
      [&] { first.SetParent(&elsewhere); },
      [&] { World::Current().DestroyImmediate(second.gameObject()); },
  };
  for (std::size_t i = 0; i < std::size(changes); ++i) {
    changes[i]();
    EXPECT_TRUE(changed()) << "change " << i;
  }
}

/// World pose worked out from the local values up the chain, with none of the transform's own reads.
struct ChainPose {
  Vector3 position;
  Quaternion rotation;
  Vector3 scale;
};
// Starts with the transform's local values and carries them through one ancestor at a time, up to
// the root. It reads local values only, so an outdated kept world pose cannot leak into the
// expected result.
ChainPose PoseFromLocals(const Transform& t) {
  ChainPose pose{t.localPosition(), t.localRotation(), t.localScale()};
  for (const Transform* p = t.parent(); p; p = p->parent()) {
    // Scale, then turn, then move. OtherChild at (0, 3, 0) below Other, which is turned 90 degrees
    // about Z at (-20, 5, 0), becomes (-3, 0, 0) and ends at (-23, 5, 0).
    pose.position = p->localPosition() + p->localRotation() * Vector3::Scale(p->localScale(), pose.position);
    // The parent's rotation goes on the left, since it applies after the child's; normalising
    // keeps rounding from building up along the chain.
    pose.rotation = (p->localRotation() * pose.rotation).normalized();
    // A plain product per axis, which ignores any turn between the levels.
    pose.scale = Vector3::Scale(p->localScale(), pose.scale);
  }
  return pose;
}

void ExpectPoseOfChain(const Transform& t, const std::string& step) {
  SCOPED_TRACE(step + ": " + t.name());
  const ChainPose expected = PoseFromLocals(t);
  ExpectNear(t.position(), expected.position);
  // Two axes fix a rotation, and comparing them avoids the case where q and -q differ as numbers
  // but turn alike.
  ExpectNear(t.forward(), expected.rotation * Vector3::forward());
  ExpectNear(t.up(), expected.rotation * Vector3::up());
  ExpectNear(t.lossyScale(), expected.scale);
}

TEST_F(TransformTest, KeptWorldPoseFollowsEveryChangeOnTheChain) {
  // Two trees: Root/Mid/Leaf/Tip with a Side branch under Mid, and Other/OtherChild. Every transform is
  // read after each step, so each step starts from kept poses; the leaf's rotation is read first, so its
  // position is worked out after a part of its pose was already kept for the new chain.
  Transform& root = CreateGameObject("Root").transform();
  Transform& mid = CreateGameObject("Mid", &root).transform();
  Transform& leaf = CreateGameObject("Leaf", &mid).transform();
  Transform& tip = CreateGameObject("Tip", &leaf).transform();
  Transform& side = CreateGameObject("Side", &mid).transform();
  Transform& other = CreateGameObject("Other").transform();
  Transform& otherChild = CreateGameObject("OtherChild", &other).transform();
  root.SetLocalPosition({10, 0, -4});
  root.SetLocalRotation(Quaternion::Euler(0, 30, 0));
  mid.SetLocalPosition({0, 2, 3});
  mid.SetLocalRotation(Quaternion::Euler(20, 0, 10));
  mid.SetLocalScale({2, 2, 2});
  leaf.SetLocalPosition({1, 0, 1});
  leaf.SetLocalRotation(Quaternion::Euler(0, -45, 0));
  tip.SetLocalPosition({0, 0, 2});
  side.SetLocalPosition({-1, 0, 0});
  other.SetLocalPosition({-20, 5, 0});
  other.SetLocalRotation(Quaternion::Euler(0, 0, 90));
  otherChild.SetLocalPosition({0, 3, 0});
  const std::vector<const Transform*> all = {&root, &mid, &leaf, &tip, &side, &other, &otherChild};

  struct Step {
    const char* name;
    std::function<void()> apply;
  };
  // Each step starts from the state the one before it left. Leaf goes from Mid to OtherChild and
  // back under Side; Other then joins below Tip, making one chain
  // Root/Mid/Side/Leaf/Tip/Other/OtherChild, until Mid is detached and Root is left alone.
  const Step steps[] = {
      {"nothing changed", [] {}},
      {"leaf moved",
       [&] {
         leaf.SetLocalPosition({0, 1, 0});
       }},
      {"leaf placed in the world",
       [&] {
         leaf.SetPosition({3, 3, 3});
       }},
      {"root moved",
       [&] {
         root.SetLocalPosition({0, 0, 7});
       }},
      {"root placed in the world",
       [&] {
         root.SetPosition({-2, 1, 0});
       }},
      {"mid turned", [&] { mid.SetLocalRotation(Quaternion::Euler(0, 90, 0)); }},
      {"mid turned in the world", [&] { mid.SetRotation(Quaternion::Euler(45, 0, 0)); }},
      {"mid turned by Euler angles",
       [&] {
         mid.SetLocalEulerAngles({0, 0, 30});
       }},
      {"root rotated about the world",
       [&] {
         root.Rotate({0, 60, 0}, Space::World);
       }},
      {"mid rotated about itself",
       [&] {
         mid.Rotate({10, 0, 0});
       }},
      {"root translated",
       [&] {
         root.Translate({0, 0, 5});
       }},
      {"mid looks at the other tree", [&] { mid.LookAt(other); }},
      {"root scaled",
       [&] {
         root.SetLocalScale({1, 3, 1});
       }},
      {"mid scaled",
       [&] {
         mid.SetLocalScale({0.5f, 0.5f, 0.5f});
       }},
      {"leaf moved to the other tree keeping its local pose", [&] { leaf.SetParent(&otherChild, false); }},
      {"the other tree's root moved",
       [&] {
         other.SetLocalPosition({4, 4, 4});
       }},
      {"leaf moved back keeping its world pose", [&] { leaf.SetParent(&side); }},
      {"side moved",
       [&] {
         side.SetLocalPosition({0, -3, 0});
       }},
      {"the other tree put under the leaf", [&] { other.SetParent(&tip, false); }},
      {"root turned with the other tree below it",
       [&] { root.SetLocalRotation(Quaternion::Euler(0, 0, 45)); }},
      {"mid made a root keeping its local pose", [&] { mid.SetParent(nullptr, false); }},
      {"the old root moved, now apart",
       [&] {
         // Root has no children now, so moving it far away must leave the other six transforms in
         // place.
         root.SetLocalPosition({100, 0, 0});
       }},
      {"mid moved as a root",
       [&] {
         mid.SetLocalPosition({0, 50, 0});
       }},
  };
  for (const Transform* t : all) ExpectPoseOfChain(*t, "built");
  for (const Step& step : steps) {
    step.apply();
    (void)leaf.rotation();
    for (const Transform* t : all) ExpectPoseOfChain(*t, step.name);
    // The second pass must match too: no read may disturb what an earlier one kept.
    for (const Transform* t : all) ExpectPoseOfChain(*t, std::string(step.name) + ", read again");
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
  // go itself was not switched off; it goes inactive through its new parent, and OnDisable runs
  // inside this call, with no frame step.
  go.transform().SetParent(&off.transform());
  EXPECT_FALSE(go.activeInHierarchy());
  EXPECT_EQ(c.disables, 1);
}

}  // namespace
}  // namespace engine
