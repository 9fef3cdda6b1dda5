// What the player does reaches the ramp session's missions: the main mission panels, obstacles, nitro
// pick-ups, air time and drift, and nothing before the start line.
#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/ui/Text.h"
#include "gameplay/missions/DriftMissionSender.h"
#include "gameplay/missions/MissionPointProgressController.h"
#include "gameplay/missions/NitroPickupMissionSender.h"
#include "gameplay/missions/ObstacleMissionSender.h"
#include "gameplay/missions/OnAirMissionSender.h"
#include "tests/gameplay/RampLevelFixture.h"

namespace Base::Brimwood {
namespace {

using MainKind = MainMissionGameData::EMainMissionType;

// Plays a ramp level up to or past the start line, then moves the car by teleport or by set
// velocity and reads what reached the missions. Order matters: StartLevel comes first, and
// progress counts once CrossStartLine has been called.
class MissionSendersTest : public RampLevelFixture {
 protected:
  /// The car moving at `speed` m/s along the level `direction` (its heading stays +Z), still falling
  /// as it was.
  void Push(engine::Vector3 direction, float speed) {
    auto* body = car->GetComponent<engine::Rigidbody>();
    engine::Vector3 v = direction.normalized() * speed;
    // Vertical speed is kept so that gravity goes on working between calls. A push along (1, 0, 1)
    // at 12 m/s gives about 8.5 m/s on each of the two ground axes.
    v.y = body->velocity().y;
    body->SetVelocity(v);
  }
  float Reported(Kind kind) const { return subMissions->GetCurrentProgress(kind); }
};

TEST_F(MissionSendersTest, TheTimePanelCountsFromTheStartLineAndShowsMinutesSecondsAndMilliseconds) {
  StartLevel();
  timePanel->progressText = engine::CreateGameObject("Label").AddComponent<engine::ui::Text>();
  StepSeconds(1);
  EXPECT_EQ(timePanel->GetCurrentProgress(), 0);
  CrossStartLine();
  // 65.25 s is 1 minute, 5 seconds and 250 milliseconds, and the fraction is exact in a float, so
  // the label cannot be off by one.
  timePanel->currentProgress = 65.25f;
  session->IsMainMissionStarted(false);  // hold the clock to read the label
  StepFrames(1);
  EXPECT_EQ(timePanel->progressText->text(), "01:05:250");
}

TEST_F(MissionSendersTest, APanelCountsOnlyItsOwnKindWhileTheMainMissionRuns) {
  StartLevel();
  // Created after the level has started, so that this panel takes over as the session's main
  // panel.
  auto& points = engine::CreateGameObject("PointPanel").AddComponent<MissionPointProgressController>();
  points.progressText = engine::CreateGameObject("Label").AddComponent<engine::ui::Text>();
  ASSERT_EQ(session->mainMissionProgressController.get(), &points);  // enabling it registered it
  session->UpdateMainMissionProgress(MainKind::Point, 2);
  EXPECT_EQ(points.GetCurrentProgress(), 0);
  CrossStartLine();
  // The same report as before the line. A total of 2 and not 4 shows that the early one was
  // dropped, not saved up.
  session->UpdateMainMissionProgress(MainKind::Point, 2);
  session->UpdateMainMissionProgress(MainKind::Time, 5);
  EXPECT_EQ(points.GetCurrentProgress(), 2);
  EXPECT_EQ(points.progressText->text(), "2");
}

TEST_F(MissionSendersTest, AnObstacleHitTwiceCountsOnce) {
  StartLevel();
  auto& points = engine::CreateGameObject("PointPanel").AddComponent<MissionPointProgressController>();
  CrossStartLine();
  engine::GameObject& cone = engine::CreateGameObject("Cone");
  cone.transform().SetPosition({0, 1, 55});
  cone.AddComponent<engine::BoxCollider>().SetTrigger(true);
  auto& obstacle = cone.AddComponent<ObstacleMissionSender>();
  // The main panel gets these 3 points, while the obstacle sub-mission counts the hit as 1. A
  // second count would give 6 and 2.
  obstacle.pointValue = 3;
  MoveCarTo(55);
  // Backing out to z = 50 makes the next move a fresh entry into the trigger.
  MoveCarTo(50);
  MoveCarTo(55);
  EXPECT_EQ(Reported(Kind::ObstacleCrash), 1);
  EXPECT_EQ(points.GetCurrentProgress(), 3);
}

TEST_F(MissionSendersTest, ANitroPickupCountsOnePerTouch) {
  StartLevel();
  CrossStartLine();
  engine::GameObject& can = engine::CreateGameObject("NitroCan");
  can.transform().SetPosition({0, 1, 55});
  can.AddComponent<engine::BoxCollider>().SetTrigger(true);
  can.AddComponent<NitroPickupMissionSender>();
  MoveCarTo(55);
  EXPECT_EQ(Reported(Kind::NitroPickup), 1);
}

TEST_F(MissionSendersTest, NothingIsReportedInAnotherMode) {
  StartLevel();
  CrossStartLine();
  // Switched after the start line, so the mode is the one difference from the pick-up test above.
  session->CurrentMode(ModeData::ModeType::CarJump);
  engine::GameObject& can = engine::CreateGameObject("NitroCan");
  can.transform().SetPosition({0, 1, 55});
  can.AddComponent<engine::BoxCollider>().SetTrigger(true);
  can.AddComponent<NitroPickupMissionSender>();
  MoveCarTo(55);
  EXPECT_EQ(Reported(Kind::NitroPickup), 0);
}

TEST_F(MissionSendersTest, AirTimeCountsOnlyWithEveryWheelUpAndAbove20) {
  StartLevel();
  car->gameObject().AddComponent<OnAirMissionSender>();
  CrossStartLine();
  struct Case {
    const char* name;
    float height, speed;
    bool counts;
  };
  // Each failing case breaks one condition: the second is airborne but slow, the third is fast but
  // on its wheels. In km/h, 15 and 4 m/s are 54 and 14.4, on either side of 20.
  for (const Case& c : {Case{"flying fast", 40, 15, true}, Case{"flying slowly", 40, 4, false},
                        Case{"on the ground", 0.75f, 15, false}}) {
    SCOPED_TRACE(c.name);
    car->Teleport({0, c.height, 20}, engine::Quaternion::identity());
    StepFrames(10);  // the wheels settle on the ground, or the car starts to fall
    // Progress adds up over the cases and may grow during the settling frames, so each case is
    // measured from here.
    const float before = Reported(Kind::AirTime);
    Push({0, 0, 1}, c.speed);
    // From 40 m the car is still far above the ground after this half second, so the whole of it
    // counts as air time.
    StepSeconds(0.5);
    const float gained = Reported(Kind::AirTime) - before;
    if (c.counts) {
      EXPECT_NEAR(gained, 0.5f, 0.05f);
    } else {
      EXPECT_EQ(gained, 0);
    }
  }
}

TEST_F(MissionSendersTest, ASlideIsReportedAsDriftInPiecesOfAtLeastAMetre) {
  StartLevel();
  auto& drift = car->gameObject().AddComponent<DriftMissionSender>();
  CrossStartLine();
  MoveCarTo(20);  // on its wheels before the slide
  StepFrames(5);
  const engine::Vector3 from = car->transform().position();
  int pieces = 0;
  float last = 0;
  for (int frame = 0; frame < 60; ++frame) {
    // Set again each frame, so that tyre grip cannot slow or straighten the slide.
    Push({1, 0, 1}, 12);  // 45° off the heading
    StepFrames(1);

    const float now = Reported(Kind::Drift);
    // The total moves only when a piece is handed over, so the difference between two frames is
    // the size of that piece.
    if (now > last) {
      EXPECT_GE(now - last, DriftMissionSender::kMinDistance);
      ++pieces;
    }
    last = now;
  }
  // Several separate rises show that the slide is reported while it goes on, not in one sum at its
  // end.
  EXPECT_GT(pieces, 3);
  const float travelled = engine::Vector3::Distance(from, car->transform().position());
  // The total may lag the distance covered by one unfinished piece; the extra 0.5 allows for the
  // path not matching the straight line exactly.
  EXPECT_NEAR(last, travelled, DriftMissionSender::kMinDistance + 0.5f);  // all but the last short stretch
  // Straightened out: the short stretch left over is dropped, not carried into the next slide.
  for (int frame = 0; frame < 5; ++frame) {
    Push({0, 0, 1}, 12);
    StepFrames(1);
  }
  EXPECT_EQ(Reported(Kind::Drift), last);
  // Equal marks mean that no stretch is open, so the next slide starts from zero.
  EXPECT_EQ(drift.start, drift.end);
}

TEST_F(MissionSendersTest, DrivingStraightIsNoDrift) {
  StartLevel();
  car->gameObject().AddComponent<DriftMissionSender>();
  CrossStartLine();
  for (int frame = 0; frame < 60; ++frame) {
    // Same speed and frame count as the slide, but along the heading, so distance alone must not
    // count as drift.
    Push({0, 0, 1}, 12);
    StepFrames(1);
  }
  EXPECT_EQ(Reported(Kind::Drift), 0);
}

}  // namespace
}  // namespace Base::Brimwood
