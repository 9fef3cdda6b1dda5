// The shapes of the track pieces: where they end, how they lean and climb.
#include "scenes/levels/TrackSections.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "tests/support/VectorExpect.h"

namespace scenes {
namespace {

using testing_support::ExpectNear;

using engine::Vector3;

// Builds single track pieces by hand and checks their geometry without any level file. SectionsOf
// gives the cross-sections along a piece, whose centres and up and right vectors show its climb
// and lean, and EndOf gives the pose where the next piece would start. Unless a test sets a pose,
// the piece starts at the origin and runs along +z.
constexpr float kDegrees = std::numbers::pi_v<float> / 180;

// Fields not set here keep their defaults. Nothing is derived, so a test that needs a rise, radius
// or angle has to set values that agree with each other.
TrackPiece Piece(PieceKind kind, float length, float width = 8) {
  TrackPiece piece;
  piece.kind = kind;
  piece.length = length;
  piece.width = width;
  return piece;
}

TEST(TrackSectionsTest, AKickerRisesOnAnArcToItsLipAngle) {
  TrackPiece kicker = Piece(PieceKind::Kicker, 10);
  kicker.angle = 16;
  // About 1.405, the height that belongs to a 16 degree lip over a length of 10. With another
  // rise, the lip's height and angle could not both match.
  kicker.rise = 10 * std::tan(8 * kDegrees);
  const auto sections = SectionsOf(kicker);
  ASSERT_GE(sections.size(), 8u);
  ExpectNear(sections.front().up, Vector3::up(), 1e-3f);
  // The lip: the surface turned up by the angle, at the arc's height.
  EXPECT_NEAR(std::acos(sections.back().up.y) / kDegrees, 16, 0.01f);
  ExpectNear(sections.back().centre, {0, kicker.rise, 10}, 1e-3f);
  // Every stretch is steeper than the one before it.
  for (std::size_t i = 2; i < sections.size(); ++i) {
    const Vector3 a = sections[i - 1].centre - sections[i - 2].centre,
                  b = sections[i].centre - sections[i - 1].centre;
    EXPECT_GT(b.y / b.z, a.y / a.z);
  }
}

TEST(TrackSectionsTest, ALandingFallsSteepestAtItsTopAndEndsLevel) {
  TrackPiece landing = Piece(PieceKind::Landing, 30);
  landing.rise = -4;
  const auto sections = SectionsOf(landing);
  ExpectNear(sections.back().centre, {0, -4, 30}, 1e-3f);
  const Vector3 first = sections[1].centre - sections[0].centre;
  const Vector3 last = sections.back().centre - sections[sections.size() - 2].centre;
  // Both slopes are negative, so "less than twice the last" means more than twice as steep: -0.25
  // against -0.01 passes, as -0.25 < -0.02.
  EXPECT_LT(first.y / first.z, 2 * last.y / last.z);
  EXPECT_NEAR(sections.back().up.y, 1, 1e-3f);
}

TEST(TrackSectionsTest, StairsAreFlatStepsWithTheirDropsBetween) {
  TrackPiece stairs = Piece(PieceKind::Stairs, 12);
  stairs.rise = -1.2f;
  stairs.steps = 4;
  const auto sections = SectionsOf(stairs);
  // Two sections for each of the 4 steps and one more at the foot: 4 × 2 + 1.
  ASSERT_EQ(sections.size(), 9u);
  // Visits 0, 2, 4 and 6, so i + 2 reaches the last section, 8, and no further.
  for (std::size_t i = 0; i + 1 < 8; i += 2) {
    EXPECT_FLOAT_EQ(sections[i].centre.y, sections[i + 1].centre.y);      // a step is flat
    EXPECT_FLOAT_EQ(sections[i + 1].centre.z, sections[i + 2].centre.z);  // its riser is straight down
  }
  ExpectNear(sections.back().centre, {0, -1.2f, 12}, 1e-3f);
}

// A quarter circle of radius 40 ends 40 ahead and 40 to the side; a positive angle turns right,
// towards +x.
struct CurveCase {
  float angle;
  Vector3 end;
  float endYaw;
};

class CurveTest : public ::testing::TestWithParam<CurveCase> {};

TEST_P(CurveTest, EndsAQuarterCircleAwayLeaningIntoTheBend) {
  // The length has to equal the arc of radius 40 over 90 degrees, about 62.83.
  TrackPiece curve = Piece(PieceKind::Curve, 40 * std::numbers::pi_v<float> / 2, 9);
  curve.radius = 40;
  curve.angle = GetParam().angle;
  curve.bank = 12;
  const auto sections = SectionsOf(curve);
  ExpectNear(sections.back().centre, GetParam().end, 1e-3f);
  const LevelPose end = EndOf(curve);
  ExpectNear(end.position, GetParam().end, 1e-3f);
  EXPECT_NEAR(end.yaw, GetParam().endYaw, 1e-3f);
  // Level where it meets the straights, leaning into the bend in the middle: the inside is lower.
  EXPECT_NEAR(sections.front().right.y, 0, 1e-4f);
  EXPECT_NEAR(sections.back().right.y, 0, 1e-4f);
  const RoadSection& middle = sections[sections.size() / 2];
  // The right edge is the inside of a right turn and the outside of a left one. Flipping the sign
  // makes the inner edge point down, below 0, in both cases.
  const float inside = GetParam().angle > 0 ? middle.right.y : -middle.right.y;
  EXPECT_NEAR(std::asin(-inside) / kDegrees, 12, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Turns, CurveTest,
                         ::testing::Values(CurveCase{90, {40, 0, 40}, 90},
                                           CurveCase{-90, {-40, 0, 40}, -90}));

TEST(TrackSectionsTest, APieceEndsAlongItsHeadingAndAGapBuildsNothing) {
  TrackPiece straight = Piece(PieceKind::Straight, 20);
  // Yaw 90 heads along +x, so a length of 20 takes x from 5 to 25 and the rise takes y from 10 to
  // 13.
  straight.pose = {{5, 10, 0}, 90};
  straight.rise = 3;
  const LevelPose end = EndOf(straight);
  ExpectNear(end.position, {25, 13, 0}, 1e-3f);
  EXPECT_FLOAT_EQ(end.yaw, 90);
  EXPECT_TRUE(SectionsOf(Piece(PieceKind::Gap, 12)).empty());
}

}  // namespace
}  // namespace scenes
