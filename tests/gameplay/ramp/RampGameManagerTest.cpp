// The ramp mode on a level: the start line, the finish line's reports, stars and coins from the thresholds,
// the sub missions, the stored result, the completion three seconds later and the next level.
#include "gameplay/ramp/RampGameManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/gameplay/HighestLevelCases.h"
#include "tests/gameplay/RampLevelFixture.h"

namespace Base::Brimwood {
namespace {

// Runs a ramp session from its start line to its stored result and checks what each stage leaves
// behind. The tests edit the level's catalogue record first, then start the level, open the main
// mission by crossing the line or through Report, and end the run with DriveToFinish or
// FinishWith. The run then sits in WaitComplete until three seconds of stepped time bring
// Complete, so tests of the win events and the next level step 3.1 seconds. Stars, coins, player
// progress and the analytics log are read back from objects the fixture shares with the session.
class RampGameManagerTest : public RampLevelFixture {
 protected:
  /// Level 3 of season 0 with the time thresholds 30, 45, 60 s and `subs` as its sub missions.
  void SetUpLevel(std::vector<SubMissionGameData> subs = {}) {
    // The record is edited in place, so this has to run before StartLevel. Calling it without
    // arguments also clears the sub missions the catalogue or an earlier pass had put there.
    LevelData& record = CatalogueLevel(0, 3);
    record.mainMission = {MainMissionGameData::EMainMissionType::Time, {30, 45, 60}};
    record.subMission = std::move(subs);
  }
  /// The run ends with `time` on the clock (and the sub mission values reported so far).
  void FinishWith(float time) {
    // The clock value goes in first because stars and coins are derived from it, and the tests
    // read them right after this call without stepping a frame.
    session->mainMissionProgressController->currentProgress = time;
    session->IsMainMissionStarted(false);
    GameStateManager::WaitComplete();
  }
  /// Whether an interstitial was asked for at "CompleteLevel" among the events after the first `from`.
  bool AskedForCompleteLevelInterstitial(std::size_t from) {
    const auto events = services().analytics().Events();
    // `from` is an event count taken earlier, which makes it the index of the first event logged
    // since; if nothing was logged the loop does not run and the answer is false.
    for (std::size_t i = from; i < events.size(); ++i) {
      // The name is compared first, so the placement is looked up only on show requests and not on
      // events that may carry no such parameter.
      if (events[i]["name"] == "ad_inter_showrequest" && events[i]["params"]["placement"] == "completelevel")
        return true;
    }
    return false;
  }
  /// The last full-screen ad was long ago: pacing allows an interstitial.
  static void LongAfterTheLastAd() {
    // 600 seconds' worth of ticks puts the last ad ten minutes back.
    Ads::AdsManager::lastTimeShowAd =
        engine::Time::unscaledTicks() - 600 * engine::TimeState::kTicksPerSecond;
  }
  // Opens the main mission before reporting, because a report made before the start line is
  // ignored. Opening it again keeps the values so far: drift reports of 6 and 4 still add up to
  // 10.
  void Report(Kind kind, float value) {
    session->IsMainMissionStarted(true);
    session->UpdateSubMissionsProgress(kind, value);
  }
};

TEST_F(RampGameManagerTest, TheSessionReadsTheSeasonsCurrentLevelAndLogsItsStart) {
  StartLevel(3);
  ASSERT_TRUE(session->CurrentLevelData());
  EXPECT_EQ(session->CurrentLevelData()->levelID, CatalogueLevel(0, 3).levelID);
  auto start = LastEvent("level_start_all");
  ASSERT_TRUE(start);
  // The label is the season, then the level: season 0, level 3.
  EXPECT_EQ((*start)["params"]["level"], "0_3");
}

TEST_F(RampGameManagerTest, TheStartLineStartsTheMainMissionAndTheClock) {
  StartLevel();
  // A second passes with the mission still closed, so a clock that ran from the level's start
  // would show here.
  StepSeconds(1);
  EXPECT_FALSE(session->IsMainMissionStarted());
  EXPECT_EQ(session->CurrentPlayTime(), 0);
  session->UpdateSubMissionsProgress(Kind::Drift, 5);  // before the start line: ignored
  EXPECT_EQ(subMissions->GetCurrentProgress(Kind::Drift), 0);
  CrossStartLine();
  EXPECT_TRUE(session->IsMainMissionStarted());
  StepSeconds(2);
  EXPECT_NEAR(session->CurrentPlayTime(), 2, 0.05f);
  EXPECT_NEAR(timePanel->GetCurrentProgress(), 2, 0.05f);
}

TEST_F(RampGameManagerTest, PlayTimeStopsWhilePaused) {
  StartLevel();
  CrossStartLine();
  GameStateManager::Pause();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  const float before = session->CurrentPlayTime();
  // Frames still step while the time scale is 0, but they must add nothing, hence the exact
  // comparisons below.
  StepSeconds(2);
  EXPECT_EQ(session->CurrentPlayTime(), before);
  EXPECT_EQ(timePanel->GetCurrentProgress(), before);
  GameStateManager::Play();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(RampGameManagerTest, TheFinishLineReportsRaceTimeThenThePerfectRunAndEndsTheLevel) {
  SetUpLevel();
  StartLevel();
  ASSERT_TRUE(DriveToFinish());
  // The level has no sub missions of its own, so these two entries come from the finish line's
  // reports, and their order is the order of reporting.
  ASSERT_EQ(subMissions->GetMissions().size(), 2u);
  EXPECT_EQ(subMissions->GetMissions()[0].missionType, Kind::RaceTime);
  EXPECT_EQ(subMissions->GetMissions()[1].missionType, Kind::PerfectLevel);
  EXPECT_GT(RaceTime(), 1);
  EXPECT_FLOAT_EQ(RaceTime(), session->CurrentPlayTime());
  EXPECT_EQ(subMissions->GetCurrentProgress(Kind::PerfectLevel), 1);
  EXPECT_FALSE(session->IsMainMissionStarted());
  EXPECT_FALSE(finish->activeSelf());
  EXPECT_FALSE(car->canControl);
  StepFrames(1);
  EXPECT_LT(car->speed(), 1);  // stopped on the line, not rolling on
  // The clock must hold this exact value although the game time goes on for another second.
  const float time = session->CurrentPlayTime();
  StepSeconds(1);
  EXPECT_EQ(session->CurrentPlayTime(), time);
}

TEST_F(RampGameManagerTest, ARunWithAFallIsNoPerfectRun) {
  SetUpLevel();
  StartLevel();
  CrossStartLine();
  Fall();
  ASSERT_TRUE(DriveToFinish());
  // An unreported kind also reads as 0, so the race time is checked first to show that the finish
  // line was reached and did report.
  EXPECT_GT(RaceTime(), 0);
  EXPECT_EQ(subMissions->GetCurrentProgress(Kind::PerfectLevel), 0);
}

TEST_F(RampGameManagerTest, StarsAndCoinsFollowTheThresholds) {
  struct Case {
    float time;
    int stars;
    int coins;
  };
  // A threshold counts when the time is at or under it: 30 meets 30, 45 and 60 for three stars, 44
  // misses 30 for two, 45.5 meets just 60 for one, and 61 meets none. The star counts run 3, 1, 0,
  // 2, so a result carried over from the previous pass would show.
  for (const Case& c : {Case{30.0f, 3, 4500}, Case{45.5f, 1, 1000}, Case{61, 0, 0}, Case{44, 2, 2000}}) {
    SCOPED_TRACE(c.time);
    SetUpLevel();
    StartLevel();
    FinishWith(c.time);
    EXPECT_EQ(session->StarMainMission(), c.stars);
    EXPECT_EQ(session->LevelReward(), c.coins);
    EXPECT_EQ(session->StarSubMission(), 0);
  }
}

TEST_F(RampGameManagerTest, PointMissionsCompareTheSameWay) {
  LevelData& record = CatalogueLevel(0, 3);
  record.mainMission = {MainMissionGameData::EMainMissionType::Point, {3, 6, 9}};
  record.subMission.clear();
  StartLevel();
  FinishWith(5);
  // Fewer points are better here, as with times: 5 misses 3 but is within 6 and 9, which gives two
  // stars.
  EXPECT_EQ(session->StarMainMission(), 2);
}

TEST_F(RampGameManagerTest, SubMissionsAreMetByTheirTargets) {
  struct Case {
    const char* name;
    SubMissionGameData mission;
    std::vector<std::pair<Kind, float>> reports;
    bool met;
  };
  // Race time is an upper limit and the other kinds are targets to reach. An unreported race time
  // would read as 0 and pass a limit of 50, so it has to count as not met.
  const std::vector<Case> cases = {
      {"race time under its limit", {Kind::RaceTime, 50}, {{Kind::RaceTime, 48}}, true},
      {"race time never reported", {Kind::RaceTime, 50}, {}, false},
      {"race time over its limit", {Kind::RaceTime, 50}, {{Kind::RaceTime, 51}}, false},
      {"drift added up to the target", {Kind::Drift, 10}, {{Kind::Drift, 6}, {Kind::Drift, 4}}, true},
      {"air time short", {Kind::AirTime, 2}, {{Kind::AirTime, 1.9f}}, false},
      {"perfect run", {Kind::PerfectLevel, 1}, {{Kind::PerfectLevel, 1}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpLevel({c.mission});
    StartLevel();
    for (const auto& [kind, value] : c.reports) Report(kind, value);
    // 100 seconds is past the 60 second threshold, so the main mission pays nothing and the reward
    // below is the sub mission's alone.
    FinishWith(100);
    EXPECT_EQ(session->StarSubMission(), c.met ? 1 : 0);
    EXPECT_EQ(session->LevelReward(), c.met ? Constant::REWARD_SUB_MISSION : 0);
  }
}

TEST_F(RampGameManagerTest, ThreeMetSubMissionsAddThreeStarsAndFifteenHundredCoins) {
  // Three of the four are met: 2 pickups of 2, 3 crashes where 1 is enough, and 29 seconds under
  // 40. Drift is never reported.
  SetUpLevel({{Kind::NitroPickup, 2}, {Kind::ObstacleCrash, 1}, {Kind::RaceTime, 40}, {Kind::Drift, 50}});
  StartLevel();
  Report(Kind::NitroPickup, 2);
  Report(Kind::ObstacleCrash, 3);
  Report(Kind::RaceTime, 29);
  FinishWith(29);
  EXPECT_EQ(session->StarSubMission(), 3);
  // 29 seconds is under 30, so the main mission pays its three-star 4500, and the three sub
  // missions add 1500.
  EXPECT_EQ(session->LevelReward(), 4500 + 1500);
}

TEST_F(RampGameManagerTest, TheResultIsStoredForTheSeasonInLevelOrder) {
  SetUpLevel({{Kind::NitroPickup, 2}, {Kind::AirTime, 3}});
  StartLevel();
  Report(Kind::AirTime, 3.5f);
  FinishWith(44);
  // The result is looked up by the level's ID, not by its position in the season.
  const UserLevelData* stored = progress().GetUserRampLevelData(0, CatalogueLevel(0, 3).levelID);
  ASSERT_NE(stored, nullptr);
  EXPECT_EQ(stored->mainMission.missionType, "Time");
  EXPECT_EQ(stored->mainMission.missionStar, 2);
  ASSERT_EQ(stored->subMissions.size(), 2u);
  // The unmet mission is stored as well, with no star, and keeps its place ahead of the one that
  // was met.
  EXPECT_EQ(stored->subMissions[0].missionType, "NitroPickup");
  EXPECT_EQ(stored->subMissions[0].missionStar, 0);
  EXPECT_EQ(stored->subMissions[1].missionType, "AirTime");
  EXPECT_EQ(stored->subMissions[1].missionStar, 1);
}

TEST_F(RampGameManagerTest, CompleteComesThreeSecondsAfterTheFinishWithTheWinEventsAndAnInterstitial) {
  Init();
  SetUpLevel();
  StartLevel();
  ASSERT_TRUE(DriveToFinish());
  // Taken when WaitComplete has already been entered, so the comparison below shows that Complete
  // does not count the level a second time.
  const int completions = Completions();
  const std::size_t sent = services().analytics().Events().size();
  LongAfterTheLastAd();
  // 2.9 seconds and then 0.2 more put one check on each side of the three-second mark.
  StepSeconds(2.9);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::WaitComplete);
  StepSeconds(0.2);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Complete);
  EXPECT_EQ(Completions(), completions);  // counted once, on WaitComplete
  auto win = LastEvent("level_win__0_3");
  ASSERT_TRUE(win);
  EXPECT_NEAR((*win)["params"]["time_play"].get<float>(), session->CurrentPlayTime(), 0.01f);
  EXPECT_TRUE(LastEvent("level_win_all"));
  Settle(2);  // ad statuses reach analytics through the main-thread queue
  EXPECT_TRUE(AskedForCompleteLevelInterstitial(sent));
}

TEST_F(RampGameManagerTest, NoInterstitialWhenTheSettingIsOff) {
  Init();
  Ads::AdsManager::GameConfig().adInterOnComplete(false);
  SetUpLevel();
  StartLevel();
  const std::size_t sent = services().analytics().Events().size();
  // Pacing would allow an ad here, so its absence comes from the setting.
  LongAfterTheLastAd();
  FinishWith(40);
  StepSeconds(3.1);
  ASSERT_EQ(GameStateManager::CurrentState(), GameState::Complete);
  Settle(2);
  EXPECT_FALSE(AskedForCompleteLevelInterstitial(sent));
  Ads::AdsManager::GameConfig().adInterOnComplete(true);
}

TEST_F(RampGameManagerTest, ThePendingCompletionDiesWithItsSession) {
  SetUpLevel();
  StartLevel();
  FinishWith(40);
  ASSERT_TRUE(scenes().LoadScene(Constant::SCENE_HOME));
  // Four seconds is longer than the three-second delay, so a completion that outlived the scene
  // would have fired by now.
  StepSeconds(4);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::WaitComplete);
  EXPECT_FALSE(LastEvent("level_win_all"));
}

TEST_F(RampGameManagerTest, CompletingTheHighestLevelOpensTheNextOneOfTheSeason) {
  const int last = static_cast<int>(catalogue().GetRampSeasonLevels(0).size()) - 1;
  for (const HighestLevelCase& c : HighestLevelCases(last)) {
    SCOPED_TRACE(c.name);
    // The stored highest level is reset on each pass because the pass before may have raised it.
    progress().SetHighestRampSeasonLevel(0, c.highest);
    StartLevel(c.played);
    FinishWith(40);
    StepSeconds(3.1);
    ASSERT_EQ(GameStateManager::CurrentState(), GameState::Complete);
    EXPECT_EQ(progress().GetHighestRampSeasonLevel(0), c.expected);
  }
}

TEST_F(RampGameManagerTest, ThePlainLevelListPlaysTheGlobalLevelAndOnlyRaisesTheGlobalHighest) {
  LevelData& record = catalogue().levelRampDatas.itemDatas.at(2);
  record.mainMission = {MainMissionGameData::EMainMissionType::Time, {30, 45, 60}};
  progress().SetHighestLevel(2);
  // Taken before the run, so that the two stars earned below can be shown not to reach the
  // season's total.
  const int seasonStars = progress().GetUserRampSeasonTotalStar(0);
  StartPlainLevel(2);
  ASSERT_TRUE(session->CurrentLevelData());
  EXPECT_EQ(session->CurrentLevelData()->levelID, record.levelID);
  EXPECT_EQ((*LastEvent("level_start_all"))["params"]["level"], "LV_2");
  FinishWith(40);
  EXPECT_EQ(session->StarMainMission(), 2);
  StepSeconds(3.1);
  ASSERT_EQ(GameStateManager::CurrentState(), GameState::Complete);
  EXPECT_EQ(progress().GetHighestLevel(), 3);
  EXPECT_EQ(progress().GetUserRampSeasonTotalStar(0), seasonStars);
  EXPECT_EQ(progress().GetHighestRampSeasonLevel(0), 0);
  // The plain list sends no win event of its own for the level, unlike a season level with its
  // level_win__0_3.
  EXPECT_FALSE(LastEvent("level_win__LV_2"));
}

}  // namespace
}  // namespace Base::Brimwood
