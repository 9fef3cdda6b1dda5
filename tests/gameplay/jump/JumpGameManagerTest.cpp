// The car jump mode on a code-built level: the countdown between the start and end volumes, the jump
// measured from the ramp's end, the grade of the landing, the fail before the ramp's end, completion 3 s
// after the car stops, the revive, the reward and the next level.
#include "gameplay/jump/JumpGameManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/ui/Format.h"
#include "engine/vehicle/PlayerCharacter.h"
#include "tests/gameplay/HighestLevelCases.h"
#include "tests/gameplay/jump/JumpLevelFixture.h"

namespace Base::Brimwood {
namespace {

// Checks a jump session from its first frame to its reward by reading the session, the screen, the
// game state and the logged events. Results are reached in three ways: a real drive over the lip,
// a teleport onto the field, or a direct write to the session followed by the call that ends it.
// StartLevel has to run first, because it fills in session, level_ and car, and calling it again
// inside a loop gives each case a fresh session. ASSERT in a helper leaves only that helper, not
// the calling test.
class JumpGameManagerTest : public JumpLevelFixture {
 protected:
  /// Drives off the ramp and on until the landing.
  void Jump() {
    ASSERT_TRUE(DriveOffTheRamp());
    // With the throttle released the car only coasts, so after the landing it can come to rest.
    // Landed() means the state WaitComplete, awaited for at most 600 frames, or 10 s.
    car->throttle = 0;
    ASSERT_TRUE(RunUntil([&] { return Landed(); }, 10 * 60));
  }
  /// Steps until the car has stopped; answers the seconds that took.
  double UntilStopped() {
    // The condition counts its own evaluations, one per frame, and 60 frames make a second, so 240
    // frames answer 4.0. The cap is one minute.
    int frames = 0;
    EXPECT_TRUE(RunUntil(
        [&] {
          ++frames;
          // The absolute value lets a car rolling backwards count as moving too.
          return std::abs(car->speed()) < 1;
        },
        60 * 60));
    return frames / 60.0;
  }
};

TEST_F(JumpGameManagerTest, TheSessionLogsItsStartWithTheJumpLevelsLabel) {
  StartLevel(3);
  auto start = LastEvent("level_start_all");
  ASSERT_TRUE(start);
  // The label carries the same index that StartLevel was given, not a number counted from one.
  EXPECT_EQ((*start)["params"]["level"], "JUMP_3");
  EXPECT_EQ(session->counterTime, 60);
  EXPECT_EQ(session->GetFinishType(), FinishType::None);
}

TEST_F(JumpGameManagerTest, TheCountdownRunsFromTheStartVolumeToTheRampsEnd) {
  StartLevel();
  // The car is parked at z = 0 and the start volume begins at z = 19, so a second without throttle
  // must leave the countdown full and hidden.
  StepSeconds(1);
  EXPECT_FALSE(session->isStart);
  EXPECT_EQ(session->counterTime, 60);
  EXPECT_FALSE(Shown(screen->counterTimerTxt));
  ASSERT_TRUE(DriveUntil([&] { return session->isStart; }));
  EXPECT_TRUE(Shown(screen->counterTimerTxt));
  EXPECT_FALSE(screen->getOutVehicle->activeSelf());  // the player stays in the car
  StepSeconds(1);
  // One second from 60 leaves about 59; the extra 0.1 allows for a few frames of slack.
  EXPECT_LT(session->counterTime, 59.1f);
  EXPECT_EQ(screen->counterTimerTxt->text(), engine::ui::Format::Time(session->counterTime, "mm\\:ss\\:fff"));
  ASSERT_TRUE(DriveOffTheRamp());
  EXPECT_FALSE(session->isStart);
  EXPECT_FALSE(Shown(screen->counterTimerTxt));
  EXPECT_TRUE(Shown(screen->distanceTxt));
  EXPECT_TRUE(Shown(screen->timeOnAirTxt));
  EXPECT_EQ(level_->TriggerEnd(), endVolume.get());
  // Compared exactly half a second later: a countdown that still ran after the lip would have lost
  // about 0.5.
  const float left = session->counterTime;
  StepSeconds(0.5);
  EXPECT_EQ(session->counterTime, left);
}

TEST_F(JumpGameManagerTest, ALandingIsGradedByTheDistanceFromTheRampsEndAndTheAirTime) {
  StartLevel();
  Jump();
  // The end volume's centre, (0, 1.5, 109), is the point the jump is measured from, so the flight
  // includes the drop to the field as well as the way along Z.
  const engine::Vector3 end = endVolume->transform().position();
  const float flown = (car->transform().position() - end).magnitude();
  EXPECT_GT(session->Distance(), 20);
  EXPECT_NEAR(session->Distance(), flown, 1.5f);  // measured the frame before the contact
  // The field lies 12 m below the runway. Under earth gravity a fall of that height from a level
  // lip takes about 1.6 s, well inside these bounds.
  EXPECT_GT(session->CurrentPlayTime(), 1);
  EXPECT_LT(session->CurrentPlayTime(), 3);
  EXPECT_EQ(session->GetFinishType(), FinishType::NotBad);
  EXPECT_TRUE(Shown(screen->notBadImg));
  EXPECT_FALSE(Shown(screen->failImg));
  EXPECT_FALSE(session->IsJumping());
  EXPECT_FALSE(car->canControl);
  EXPECT_EQ(screen->distanceTxt->text(), "x" + engine::ui::Format::Number(session->Distance(), "0.00") + "m");
  EXPECT_EQ(screen->timeOnAirTxt->text(),
            engine::ui::Format::Number(session->CurrentPlayTime(), "0.00") + "s");
  // The win is logged at the landing itself, while the state is still WaitComplete.
  EXPECT_TRUE(LastEvent("level_win_all"));
  // The measure froze at the landing while the car rolls on.
  const float distance = session->Distance();
  const float airTime = session->CurrentPlayTime();
  StepSeconds(0.5);
  EXPECT_EQ(session->Distance(), distance);
  EXPECT_EQ(session->CurrentPlayTime(), airTime);
}

TEST_F(JumpGameManagerTest, TheGradeChangesExactlyAtEachDistanceLimit) {
  struct Case {
    float distance;
    FinishType grade;
  };
  // Each limit belongs to the higher grade: 199.9 is still NotBad and 200 is Great, 399.9 is still
  // Great and 400 is Excellent.
  for (const Case& c : {Case{0.5f, FinishType::NotBad}, Case{199.9f, FinishType::NotBad},
                        Case{200.0f, FinishType::Great}, Case{399.9f, FinishType::Great},
                        Case{400.0f, FinishType::Excellent}, Case{900, FinishType::Excellent}}) {
    SCOPED_TRACE(c.distance);
    StartLevel();
    // The distance is written by hand and the run marked as decided, so entering WaitComplete
    // grades exactly this number without a flight that could not hit a limit precisely.
    session->distance = c.distance;
    session->isTriggered = true;
    GameStateManager::WaitComplete();
    EXPECT_EQ(session->GetFinishType(), c.grade);
  }
}

TEST_F(JumpGameManagerTest, TouchingTheGroundBeforeTheRampsEndFailsWithNoCoinsAndGameOverThreeSecondsLater) {
  Init();
  StartLevel();
  ASSERT_TRUE(DriveUntil([&] { return session->isStart; }));
  car->throttle = 0;
  // Baselines taken before the fail: the coins must not change, and only events sent after this
  // point count as this run's ad request.
  const int coins = progress().GetUserCoin();
  const std::size_t sent = services().analytics().Events().size();
  LongAfterTheLastAd();
  // At field height z = 60 lies in the Terrain volume, which reaches from z = -100 to 110, and the
  // car has not passed the end volume, so the contact is a fail.
  CarOnFieldAt(60);  // off the runway's side, short of its end
  ASSERT_EQ(GameStateManager::CurrentState(), GameState::WaitGameOver);
  EXPECT_EQ(session->GetFinishType(), FinishType::Fail);
  EXPECT_TRUE(Shown(screen->failImg));
  EXPECT_FALSE(car->canControl);
  EXPECT_EQ(session->CalculateReward(), 0);
  // The two steps bracket the 3 s delay. CarOnFieldAt has already stepped two frames, so the
  // checks fall at about 2.93 s and 3.13 s after the teleport.
  StepSeconds(2.9);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::WaitGameOver);
  StepSeconds(0.2);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::GameOver);
  EXPECT_EQ((*LastEvent("level_failed_all"))["params"]["level"], "JUMP_3");
  EXPECT_FALSE(LastEvent("level_win_all"));
  EXPECT_EQ(session->CalculateReward(), 0);
  EXPECT_EQ(progress().GetUserCoin(), coins);
  Settle(2);  // ad statuses reach analytics through the main-thread queue
  EXPECT_TRUE(AskedForInterstitial("bad", sent));
}

TEST_F(JumpGameManagerTest, OnlyTheFirstGroundContactDecidesTheRun) {
  StartLevel();
  CarOnFieldAt(60);
  ASSERT_EQ(GameStateManager::CurrentState(), GameState::WaitGameOver);
  // With this flag set, the City volume at z = 300 would otherwise be a valid landing, so only the
  // earlier decision can keep the result a Fail.
  session->isJumping = true;  // even a later contact that would be a landing
  // Lifts the car out of the ground volumes, so that the next teleport enters one anew.
  CarOnRunwayAt(5);
  CarOnFieldAt(300);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::WaitGameOver);
  EXPECT_EQ(session->GetFinishType(), FinishType::Fail);
}

TEST_F(JumpGameManagerTest, GroundTouchedWhileNotPlayingDecidesNothing) {
  StartLevel();
  GameStateManager::Pause();
  CarOnFieldAt(60);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Pause);
  // The contact is not even remembered, so the run is still undecided.
  EXPECT_FALSE(session->isTriggered);
}

TEST_F(JumpGameManagerTest, CompleteComesOnlyThreeSecondsAfterTheCarHasStopped) {
  Init();
  StartLevel();
  Jump();
  // Without a fast landing the roll could end within 3 s, and the test could not tell a delay
  // counted from the stop from one counted from the contact.
  ASSERT_GT(std::abs(car->speed()), 20);  // it lands rolling fast
  const std::size_t sent = services().analytics().Events().size();
  LongAfterTheLastAd();
  const double rolled = UntilStopped();
  EXPECT_GT(rolled, 3);  // longer than the delay: a delay counted from the landing would be over
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::WaitComplete);
  // Counted from the stop: still waiting after 2.9 s, complete by 3.1 s.
  StepSeconds(2.9);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::WaitComplete);
  StepSeconds(0.2);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Complete);
  Settle(2);
  EXPECT_TRUE(AskedForInterstitial("success", sent));
}

TEST_F(JumpGameManagerTest, NoInterstitialsWhenTheSettingIsOff) {
  Init();
  // The setting is reached through a static call and outlives this session, which is why the last
  // line turns it on again.
  Ads::AdsManager::GameConfig().adInterOnComplete(false);
  StartLevel();
  const std::size_t sent = services().analytics().Events().size();
  LongAfterTheLastAd();
  CarOnFieldAt(60);
  StepSeconds(3.1);
  ASSERT_EQ(GameStateManager::CurrentState(), GameState::GameOver);
  // One session is taken through both endings: the fail has reached GameOver, and now a landing
  // and its completion are forced to cover the other placement.
  session->End();
  GameStateManager::Complete();
  Settle(2);
  EXPECT_FALSE(AskedForInterstitial("bad", sent));
  EXPECT_FALSE(AskedForInterstitial("success", sent));
  Ads::AdsManager::GameConfig().adInterOnComplete(true);
}

TEST_F(JumpGameManagerTest, TheDelayedGameOverAndCompleteDieWithTheirSession) {
  for (const bool fail : {true, false}) {
    SCOPED_TRACE(fail ? "a fail" : "a stopped landing");
    StartLevel();
    if (fail) {
      CarOnFieldAt(60);
    } else {
      // Ending the run with the car parked skips the flight and the roll, because its speed is
      // already below the stopping limit.
      session->End();
      StepFrames(2);  // the parked car has stopped: the completion is scheduled
    }
    const GameState waiting = fail ? GameState::WaitGameOver : GameState::WaitComplete;
    ASSERT_EQ(GameStateManager::CurrentState(), waiting);
    // Loaded without the additive mode, the home scene replaces both jump scenes and the session
    // goes with them. The session pointer must not be used again until the next StartLevel.
    ASSERT_TRUE(scenes().LoadScene(Constant::SCENE_HOME));
    // Four seconds is past the 3 s delay, so a call that had survived its session would have
    // changed the state by now.
    StepSeconds(4);
    EXPECT_EQ(GameStateManager::CurrentState(), waiting);
    EXPECT_FALSE(LastEvent("level_failed_all"));
  }
}

TEST_F(JumpGameManagerTest, TheCountdownIsFrozenWhilePaused) {
  StartLevel();
  ASSERT_TRUE(DriveUntil([&] { return session->isStart; }));
  // Keeps the car from driving on into the end volume, which would stop the countdown for another
  // reason than the pause.
  car->throttle = 0;
  GameStateManager::Pause();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  const float left = session->counterTime;
  StepSeconds(2);
  EXPECT_EQ(session->counterTime, left);
  GameStateManager::Play();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  StepSeconds(1);
  // The tolerance of 0.05 s is three frames at 60 per second.
  EXPECT_NEAR(session->counterTime, left - 1, 0.05f);
}

TEST_F(JumpGameManagerTest, RunningOutOfTimeOpensTheReviveOfferAndARevivePutsThirtySecondsOnWhateverWasLeft) {
  struct Case {
    const char* name;
    float left;  // on the countdown when the offer opens
  };
  for (const Case& c : {Case{"timed out", 0}, Case{"a fall with 42 s left", 42}}) {
    SCOPED_TRACE(c.name);
    StartLevel();
    ASSERT_TRUE(DriveUntil([&] { return session->isStart; }));
    car->throttle = 0;
    if (c.left > 0) {
      session->SetTime(c.left);
      GameStateManager::Revice(false);  // as a fall with no free respawn left does
    } else {
      session->SetTime(0.5f);
      // 0.6 s outlasts the 0.5 s left by a few frames, enough for the countdown to reach zero and
      // the timeout to be logged.
      StepSeconds(0.6);
      EXPECT_EQ((*LastEvent("level_jump_timeout"))["params"]["level"], "JUMP_3");
    }
    ASSERT_EQ(GameStateManager::CurrentState(), GameState::ReviceContinue);
    EXPECT_FALSE(car->canControl);
    const float offered = session->counterTime;
    StepSeconds(1);
    EXPECT_EQ(session->counterTime, offered);  // the offer's wait costs nothing
    session->Revive();
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
    // The bonus replaces the time left and is not added to it: with 42 s on the countdown it still
    // reads the bonus alone, the same as after a timeout at zero.
    EXPECT_EQ(session->counterTime, Constant::REVIVE_TIME_BONUS);
    EXPECT_TRUE(car->canControl);
    StepSeconds(1);
    EXPECT_NEAR(session->counterTime, Constant::REVIVE_TIME_BONUS - 1, 0.05f);
  }
}

TEST_F(JumpGameManagerTest, OnlyThePlayersCarReachesTheStartAndEndVolumes) {
  // Each intruder is tagged like the car: the volumes' layer is what keeps it out.
  enum class Intruder { WalkerThroughTheStart, PropThroughTheEnd, OtherCarThroughTheStart };
  for (const Intruder intruder :
       {Intruder::WalkerThroughTheStart, Intruder::PropThroughTheEnd, Intruder::OtherCarThroughTheStart}) {
    SCOPED_TRACE(static_cast<int>(intruder));
    StartLevel();
    engine::GameObject* object = nullptr;
    switch (intruder) {
      case Intruder::WalkerThroughTheStart:
        object = &engine::CreateGameObject("Walker");
        // Starts at z = 16, short of the volume's near face at z = 19, and walks along +Z through
        // it.
        object->transform().SetPosition({0, 0, kStartZ - 4});
        object->AddComponent<engine::PlayerCharacter>().Move({0, 0, 1});
        break;
      case Intruder::PropThroughTheEnd:
        // Dropped from y = 4 over the end volume, which spans y = 0 to 3, onto the last stretch of
        // runway beneath it.
        object = &testing_support::Ball("Prop", {3, 4, kEndZ});
        break;
      case Intruder::OtherCarThroughTheStart:
        // Placed at x = -6 to pass beside the player's parked car while still within the volume,
        // which is 20 m wide.
        object = &testing_support::ParkedCar({-6, 0, kStartZ - 8}).gameObject();
        object->GetComponent<engine::CarController>()->throttle = 1;  // a car the player does not drive
        break;
    }
    object->tag = std::string(Constant::PLAYER_TAG);
    StepSeconds(2.5);
    // Proves that the intruder really crossed its volume; otherwise the checks below would pass
    // for an object that never got there.
    const engine::Vector3 at = object->transform().position();
    if (intruder == Intruder::PropThroughTheEnd) {
      ASSERT_LT(at.y, 1);  // fell through the end volume
    } else {
      ASSERT_GT(at.z, kStartZ + 2);  // went through the start volume
    }
    EXPECT_FALSE(session->isStart);
    EXPECT_FALSE(session->IsJumping());
    EXPECT_EQ(session->counterTime, 60);
    // Removed at once, so nothing else with the player's tag is on the course when the player's
    // car drives it after the loop.
    engine::DestroyImmediate(*object);
  }
  // The counterpart in the last session: the same volumes do respond to the right car.
  ASSERT_TRUE(DriveUntil([&] { return session->isStart; }));  // the player's car does
  ASSERT_TRUE(DriveOffTheRamp());
}

TEST_F(JumpGameManagerTest, TheRewardPaysDistanceAndAirTimeAtTheRatesOfTheGrade) {
  struct Case {
    FinishType grade;
    float distance, airTime;
    int coins;
  };
  // Great pays 10 a metre and 40 a second: 2500 + 140. Excellent fits 20 and 100: 2470 + 775 =
  // 3245. NotBad pays 5 and 10, where 4.25 s gives 42.5 and the half coin is dropped. The
  // Excellent case has only 123.5 m, so the stored grade sets the rate, not the distance.
  for (const Case& c :
       {Case{FinishType::Great, 250, 3.5f, 2500 + 140}, Case{FinishType::Excellent, 123.5f, 7.75f, 3245},
        Case{FinishType::NotBad, 50, 4.25f, 250 + 42}, Case{FinishType::Fail, 250, 3.5f, 0},
        Case{FinishType::None, 250, 3.5f, 0}}) {
    SCOPED_TRACE(static_cast<int>(c.grade));
    StartLevel();
    session->_finishType = c.grade;
    session->distance = c.distance;
    session->currentPlayTime = c.airTime;
    EXPECT_EQ(session->CalculateReward(), c.coins);
  }
}

TEST_F(JumpGameManagerTest, EveryLandingOnTheHighestLevelOpensTheNextOne) {
  // Levels count from zero, so the last index is one less than their number.
  const int last = LevelCount() - 1;
  for (const HighestLevelCase& c : HighestLevelCases(last)) {
    SCOPED_TRACE(c.name);
    progress().SetHighestJumpModeLevel(c.highest);
    StartLevel(c.played);
    // The car has not moved: ending the run is enough to open a level, whatever the distance.
    session->End();
    EXPECT_EQ(progress().GetHighestJumpModeLevel(), c.expected);
  }
}

TEST_F(JumpGameManagerTest, AFailOpensNothing) {
  progress().SetHighestJumpModeLevel(3);
  // Level 3 is both the highest and the one played, the case in which a landing would open the
  // next.
  StartLevel(3);
  CarOnFieldAt(60);
  StepSeconds(3.1);
  EXPECT_EQ(progress().GetHighestJumpModeLevel(), 3);
}

}  // namespace
}  // namespace Base::Brimwood
