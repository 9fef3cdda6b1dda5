/*
 * Checks Euler angle conversion, the order of the axis turns and look rotations, the last two by
 * turning a unit axis and seeing where it lands.
 */
#include "engine/math/Quaternion.h"

#include <gtest/gtest.h>

#include "tests/support/VectorExpect.h"

namespace engine {
namespace {

using testing_support::ExpectNear;

TEST(Quaternion, EulerRoundTripsThroughEulerAngles) {
  const Vector3 cases[] = {{0, 0, 0},    {30, 0, 0},     {0, 45, 0}, {0, 0, 60},
                           {10, 20, 30}, {350, 200, 15}, {80, 10, 5}};
  for (Vector3 e : cases) {
    SCOPED_TRACE(testing::Message() << e.x << "," << e.y << "," << e.z);
    Quaternion q = Quaternion::Euler(e);
    // Compares rotations, not angles, since different triples can describe one rotation, as 350
    // and -10 degrees do.
    Quaternion back = Quaternion::Euler(q.eulerAngles());
    EXPECT_LT(Quaternion::Angle(q, back), 0.05f);
  }
}

TEST(Quaternion, AppliesZThenXThenY) {
  // Z 90 takes right to up; X 90 then takes up to forward; Y 90 then takes forward to right.
  ExpectNear(Quaternion::Euler(90, 90, 90) * Vector3::right(), Vector3::right(), 1e-3f);
  ExpectNear(Quaternion::Euler(0, 90, 0) * Vector3::forward(), Vector3::right(), 1e-3f);
  ExpectNear(Quaternion::Euler(90, 0, 0) * Vector3::forward(), -Vector3::up(), 1e-3f);
}

TEST(Quaternion, LookRotationPointsForwardAlongDirection) {
  Vector3 dir = Vector3{1, 0.5f, -2}.normalized();
  ExpectNear(Quaternion::LookRotation(dir) * Vector3::forward(), dir, 1e-3f);
  // Straight up is parallel to the world's up axis, which then cannot settle the roll, so this
  // checks just where forward points.
  ExpectNear(Quaternion::LookRotation(Vector3::up()) * Vector3::forward(), Vector3::up(), 1e-3f);
}

}  // namespace
}  // namespace engine
