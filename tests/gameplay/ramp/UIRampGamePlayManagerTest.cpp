// The ramp screen in its session: the main mission's panel on Play, event widgets from the session's
// reports, the checkpoint banner (never for the start line), the wrong-way alert and the repair offer.
#include "gameplay/ramp/UIRampGamePlayManager.h"

#include <gtest/gtest.h>

#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "tests/gameplay/RampLevelFixture.h"

namespace Base::Brimwood {
namespace {

// Checks the ramp screen by driving the session and the car and then reading the widgets' state.
// Starting the level picks the mission panel, crossing the start line opens the way for event
// widgets, and a later save point starts the banner's tween. The animation tests step time to
// chosen moments and compare position or alpha there, so their numbers depend on the tween
// durations.
class UIRampGamePlayManagerTest : public RampLevelFixture {
 protected:
  float BannerX() const { return screen->checkPointImg->anchoredPosition().x; }
};

TEST_F(UIRampGamePlayManagerTest, PlayShowsThePanelOfTheLevelsMainMission) {
  struct Case {
    MainMissionGameData::EMainMissionType type;
    bool time, point;
  };
  for (const Case& c : {Case{MainMissionGameData::EMainMissionType::Time, true, false},
                        Case{MainMissionGameData::EMainMissionType::Point, false, true}}) {
    // The type is changed before StartLevel, since the panel is chosen as the level starts.
    CatalogueLevel(0, 3).mainMission.missionType = c.type;
    StartLevel();
    EXPECT_EQ(screen->timeMissionProgress->gameObject().activeSelf(), c.time);
    EXPECT_EQ(screen->pointMissionProgress->gameObject().activeSelf(), c.point);
    // The session must write to the very panel that is shown, otherwise the progress on the screen
    // would stand still.
    EXPECT_EQ(session->mainMissionProgressController.get(),
              c.time ? screen->timeMissionProgress.get() : screen->pointMissionProgress.get());
  }
}

TEST_F(UIRampGamePlayManagerTest, SubMissionReportsShowAsEventWidgetsOnlyAfterTheStartLine) {
  StartLevel();
  // The same report is made on both sides of the start line, so the line is what makes the
  // difference.
  session->UpdateSubMissionsProgress(SubMissionGameData::ESubMissionType::Drift, 2);
  EXPECT_EQ(screen->eventsShowerController->GetEventGo(SubMissionGameData::ESubMissionType::Drift), nullptr);
  CrossStartLine();
  session->UpdateSubMissionsProgress(SubMissionGameData::ESubMissionType::Drift, 2);
  EXPECT_NE(screen->eventsShowerController->GetEventGo(SubMissionGameData::ESubMissionType::Drift), nullptr);
}

TEST_F(UIRampGamePlayManagerTest, TheStartLineHidesTheGetOutButtonAndPlaysNoBanner) {
  StartLevel();
  EXPECT_EQ(BannerX(), -200);  // parked just left of the screen
  EXPECT_TRUE(screen->getOutVehicle->activeSelf());
  CrossStartLine();
  EXPECT_FALSE(screen->getOutVehicle->activeSelf());
  // A banner set off by the start line would have moved by now, as the slide to the middle takes
  // no more than 0.2 seconds.
  StepSeconds(0.3);
  EXPECT_EQ(BannerX(), -200);
}

TEST_F(UIRampGamePlayManagerTest, ACheckpointSlidesTheBannerAcrossTheCarControls) {
  StartLevel();
  CrossStartLine();
  car->Teleport(SavePointAt(1), engine::Quaternion::identity());
  // Waits for the tween itself, so the times below count from the start of the slide and not from
  // the teleport.
  RunUntil([&] { return engine::Tweens::IsTweening(engine::Ref<engine::Object>(screen->checkPointImg)); }, 5);
  StepSeconds(0.2);
  // Half the controls' width less half the banner's 200 gives 500 - 100 = 400.
  EXPECT_NEAR(BannerX(), 1000 / 2 - 200 / 2, 1);  // the middle of the 1000-wide controls
  StepSeconds(0.45);
  EXPECT_NEAR(BannerX(), 400, 1);  // held
  StepSeconds(0.3);
  EXPECT_NEAR(BannerX(), 1000, 1);  // off to the right
}

TEST_F(UIRampGamePlayManagerTest, TheWrongWayAlertFadesOverAndOverUntilHidden) {
  StartLevel();
  screen->ShowWrongWayAlertVfx();
  EXPECT_TRUE(screen->wrongWayAlertContainer->activeSelf());
  StepSeconds(1);
  // The fade from opaque to clear takes two seconds, so one second in it is halfway.
  EXPECT_NEAR(screen->wrongWayText->color.a, 0.5f, 0.02f);
  EXPECT_NEAR(screen->warningIcon->color.a, 0.5f, 0.02f);
  StepSeconds(1.5);  // the fade restarts from opaque
  // 2.5 seconds in is half a second into the second fade: 1 - 0.25 = 0.75. A fade that ran back up
  // instead would read 0.25.
  EXPECT_NEAR(screen->wrongWayText->color.a, 0.75f, 0.02f);
  screen->HideWrongWayAlertVfx();
  EXPECT_FALSE(screen->wrongWayAlertContainer->activeSelf());
  // A tween still running after the hide would have changed the colours within this half second.
  StepSeconds(0.5);
  EXPECT_EQ(screen->wrongWayText->color, engine::Color::white());
  EXPECT_EQ(screen->warningIcon->color, engine::Color::white());
}

TEST_F(UIRampGamePlayManagerTest, ARepairIsGrantedOnlyForAWatchedVideo) {
  Init();
  StartLevel();
  car->GetComponent<engine::Rigidbody>()->SetVelocity({0, -30, 0});  // a hard landing
  StepFrames(30);
  ASSERT_GT(car->damage(), 0);
  screen->SetRepairStatus(RepairState::Alert);
  // The failure repeats for each show of this unit until the script is replaced below.
  ironSdk().unit("rewardedVideo").show.Repeat(sdk::Outcome::Failure(1, "no fill"));
  session->RepairCar();
  Settle(60);
  // A failed video must leave both the damage and the alert, so that the player can ask again.
  EXPECT_GT(car->damage(), 0);
  EXPECT_EQ(screen->currentRepairState, RepairState::Alert);
  ironSdk().unit("rewardedVideo").show.Repeat(sdk::Outcome::Success());
  session->RepairCar();
  Settle(60);
  EXPECT_EQ(car->damage(), 0);
  EXPECT_EQ(screen->currentRepairState, RepairState::None);
}

}  // namespace
}  // namespace Base::Brimwood
