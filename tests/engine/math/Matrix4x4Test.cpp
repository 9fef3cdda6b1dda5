/*
 * Checks matrix inverses, agreement between a composed matrix and a transform with the same pose,
 * and the depth range of a perspective projection. The transform comparison needs game objects and
 * so uses the engine fixture. The other tests work on plain values.
 */
#include "engine/math/Matrix4x4.h"

#include <gtest/gtest.h>

#include "engine/object/World.h"
#include "tests/support/EngineFixture.h"
#include "tests/support/VectorExpect.h"

namespace engine {
namespace {

using testing_support::ExpectNear;

TEST(Matrix4x4, InverseUndoesTransformsAndProjections) {
  const Matrix4x4 matrices[] = {
      Matrix4x4::TRS({1, -2, 3}, Quaternion::Euler(30, 45, 60), {2, 0.5f, 3}),
      Matrix4x4::Perspective(60, 16.0f / 9, 0.3f, 1000),
      Matrix4x4::Ortho(0, 1920, 0, 1080, -1, 1) * Matrix4x4::Scale({1, 1, -1}),
  };
  for (const Matrix4x4& m : matrices) {
    Matrix4x4 product = m * m.inverse();
    for (int r = 0; r < 4; ++r) {
      for (int c = 0; c < 4; ++c) EXPECT_NEAR(product(r, c), r == c ? 1 : 0, 1e-4f) << r << "," << c;
    }
  }
  EXPECT_EQ(Matrix4x4().inverse().m, Matrix4x4().m) << "singular: the zero matrix";
}

using Matrix4x4TransformTest = testing_support::EngineFixture;

TEST_F(Matrix4x4TransformTest, TrsPlacesPointsLikeTheTransform) {
  Transform& t = CreateGameObject("T").transform();
  t.SetPosition({4, 5, 6});
  t.SetRotation(Quaternion::Euler(10, 200, -35));
  t.SetLocalScale({1, 2, 3});
  Matrix4x4 m = Matrix4x4::TRS(t.position(), t.rotation(), t.localScale());
  for (Vector3 p : {Vector3{}, Vector3{1, 0, 0}, Vector3{-2, 3, 0.5f}}) {
    ExpectNear(m.MultiplyPoint3x4(p), t.TransformPoint(p));
    ExpectNear(m.MultiplyPoint(p), t.TransformPoint(p));
  }
  // A direction takes no translation, just rotation and scale, and the z scale of 3 gives the
  // length.
  ExpectNear(m.MultiplyVector({0, 0, 1}), t.forward() * 3);
}

TEST(Matrix4x4, PerspectiveMapsTheClipPlanesToTheDepthRange) {
  Matrix4x4 p = Matrix4x4::Perspective(90, 1, 1, 100);
  EXPECT_NEAR(p.MultiplyPoint({0, 0, -1}).z, -1, 1e-5f);
  EXPECT_NEAR(p.MultiplyPoint({0, 0, -100}).z, 1, 1e-4f);
  // With a 90 degree field of view the half height equals the depth, so (5, 5) at depth 5 lands on
  // the corner (1, 1). Depth is not linear, hence the axis point for z.
  ExpectNear(p.MultiplyPoint({5, 5, -5}), {1, 1, p.MultiplyPoint({0, 0, -5}).z});
}

}  // namespace
}  // namespace engine
