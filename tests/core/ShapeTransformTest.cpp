/*
 * Checks how ShapeTransform hands the local positions of its points to a list of targets, pairing
 * the two lists by index. A single call covers live pairs, a destroyed point, a null target and a
 * target past the last point.
 */
#include "core/ShapeTransform.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/object/World.h"
#include "tests/support/EngineFixture.h"

namespace Base {
namespace {

class ShapeTransformTest : public testing_support::EngineFixture {
 protected:
  engine::Transform& Point(const char* name, engine::Vector3 local, engine::Transform* parent = nullptr) {
    engine::Transform& t = world().CreateGameObject(name, parent).transform();
    t.SetLocalPosition(local);
    return t;
  }
};

TEST_F(ShapeTransformTest, SetChildPosCopiesLocalPositionsWhereBothSidesHaveATransform) {
  auto& shape = world().CreateGameObject("Shape").AddComponent<ShapeTransform>();
  engine::Transform& far = Point("Far", {100, 0, 0});
  engine::Transform& gonePoint = Point("P1", {0, 2, 0});
  shape.posList = {&Point("P0", {1, 0, 0}, &far), &gonePoint, &Point("P2", {0, 0, 3}),
                   &Point("P3", {4, 4, 4})};
  // Destroyed only after it was listed, so its slot stays: the total is still 4 and P3 keeps index
  // 3.
  engine::DestroyImmediate(gonePoint.gameObject());
  const engine::Vector3 untouched{9, 9, 9};
  engine::Transform& a = Point("A", untouched);
  engine::Transform& b = Point("B", untouched);
  engine::Transform& c = Point("C", untouched);
  engine::Transform& beyond = Point("Beyond", untouched);
  // The null entry lines up with P2 and must not shift the rest: `c` has index 3 and so takes P3,
  // not P2.
  const std::vector<engine::Ref<engine::Transform>> targets = {&a, &b, nullptr, &c, &beyond};

  EXPECT_EQ(&shape.SetChildPos(targets), &shape);

  EXPECT_EQ(shape.totalPos(), 4);
  EXPECT_EQ(a.localPosition(), (engine::Vector3{1, 0, 0}));  // local, not world: P0's parent is far away
  EXPECT_EQ(b.localPosition(), untouched);                   // its point is gone
  EXPECT_EQ(c.localPosition(), (engine::Vector3{4, 4, 4}));
  EXPECT_EQ(beyond.localPosition(), untouched);  // more targets than points
}

}  // namespace
}  // namespace Base
