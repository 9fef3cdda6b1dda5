// The end of a level through the real screens, headless: the level-complete screen paying once, the bonus
// screen's tripled reward for a video and its way back to the level selection; the revive offer reviving
// the run or, when its countdown runs out, turning into the failure panel; the jump and plain-list result
// screens' ways on; and the bonus earn reported only for a watched video.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TextExtension.h"
#include "data/catalogue/GameDataManager.h"
#include "engine/app/Time.h"
#include "engine/ui/Text.h"
#include "frontend/RewardItemController.h"
#include "frontend/UIBonusReward.h"
#include "frontend/UIInstance.h"
#include "frontend/UILevelCompleteController.h"
#include "frontend/UIModeRampController.h"
#include "frontend/UIReviveController.h"
#include "frontend/UIReviveJumpModeController.h"
#include "frontend/garage/UIRewardUnlockCarController.h"
#include "gameplay/missions/SubMissionsProgressController.h"
#include "gameplay/ramp/RampGameManager.h"
#include "tests/scenes/results/ResultFixture.h"

namespace scenes::results {
namespace {

using namespace Base::Brimwood;
using Base::Brimwood::Constant;
using engine::ui::Text;
using engine::ui::UiBind;
using Mode = Base::Brimwood::ModeData::ModeType;

// These tests follow the end of a run through the real screens, either after the autopilot has
// driven a level or by opening a result screen directly with chosen values. Each begins with
// Start(), which brings up the registry and begins recording the interstitials asked for. From
// there button presses and game state changes move the flow, and the outcome is read from the coin
// balance, the game state, the scene loads and the analytics events. Payments and reports are
// compared as exact lists or counts, so a duplicate fails as clearly as a missing one.
class ResultFlowTest : public ResultFixture {
 protected:
  /// The earn events for coins that came from `position`, as (value) in order.
  std::vector<std::int64_t> Earned(const std::string& position) {
    // Each event stays a separate entry, so a reward reported twice appears as two values and not
    // as one larger sum. The key is matched exactly as the event carries it.
    std::vector<std::int64_t> values;
    for (const auto& params : Events("earn_virtual_currency"))
      if (params["possition_currency"] == position) values.push_back(params["value"].get<std::int64_t>());
    return values;
  }
  std::vector<std::string> BonusClicks() {
    std::vector<std::string> buttons;
    for (const auto& params : Events("screen_bonus_click")) buttons.push_back(params["button"]);
    return buttons;
  }
  /// The bonus screen given `total`, shown with its buttons up.
  UIBonusReward& OpenBonus(int total) {
    // Init hands over the total before Show displays it. The wait includes btnNext because that
    // button appears later than the panel itself.
    UIBonusReward& bonus = *Registry().UIBonusReward;
    bonus.Init(total);
    bonus.Show();
    EXPECT_TRUE(
        SettleUntil([&] { return Shown(bonus.UIAnim.get()) && bonus.btnNext->gameObject().activeSelf(); }));
    return bonus;
  }
};

TEST_F(ResultFlowTest, AWonLevelPaysOnceTriplesForAVideoAndNextReturnsToTheLevelSelection) {
  Start();
  ASSERT_TRUE(PlayRampLevel());
  int beforeResult = 0;
  // The balance is taken at WaitComplete, just before the result pays, so whatever happened to the
  // coins earlier in the run stays out of the comparison. The handler writes to beforeResult by
  // reference, which is why that variable is declared first and outlives the connection.
  engine::ScopedConnection waiting =
      Base::GameStateManager::OnGameStateChanged.Add([&](GameState state, GameState, const std::any&) {
        if (state == GameState::WaitComplete) beforeResult = Coins();
      });
  UILevelCompleteController* complete =
      Registry().UILevelCompleteRampMode->GetComponent<UILevelCompleteController>();
  // The limit is long because the whole level is driven within this wait.
  ASSERT_TRUE(SettleUntil([&] { return Shown(complete->UIAnim.get()); }, 60 * 180))
      << "the autopilot never won";

  // The rows: the level reward, then one per kind the run measured (race time aside), truncated.
  const RampGameManager& session = *RampGameManager::Current();
  std::vector<int> rows = {session.LevelReward()};
  for (const auto& kind : session.subMissionsProgressController->GetMissions())
    if (kind.missionType != Base::Brimwood::SubMissionGameData::ESubMissionType::RaceTime)
      rows.push_back(static_cast<int>(kind.missionValue));
  // The sum uses the rows after truncation: measures of 12.7 and 3.8 add 12 + 3 = 15, not 16.
  int total = 0;
  for (int amount : rows) total += amount;
  // Fatal on a mismatch, since the loop below indexes rewardItems by the row number.
  ASSERT_EQ(complete->rewardItems.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i)
    EXPECT_EQ(complete->rewardItems[i]->reward->text(), std::to_string(rows[i]));
  EXPECT_EQ(complete->rewardItems[0]->title->text(), "Level Reward");
  EXPECT_EQ(complete->totalReward, total);
  EXPECT_EQ(Coins(), beforeResult + total);
  // One event carries the whole total; the rows are not reported one by one.
  EXPECT_EQ(Earned("ingame_win"), std::vector<std::int64_t>{total});

  // Shown again for the same run: the same rows, no second payment.
  complete->gameObject().SetActive(false);
  complete->gameObject().SetActive(true);
  // Leaves time for a second payment to arrive before the balance is compared.
  Settle(40);
  EXPECT_EQ(complete->totalReward, total);
  EXPECT_EQ(complete->totalText->text(), std::to_string(total));
  EXPECT_EQ(Coins(), beforeResult + total);
  EXPECT_EQ(Earned("ingame_win").size(), 1u);

  // The first completion also grants a reward car: its popup comes over the screen and is closed first.
  const auto* car = Registry().uiRewardUnlockCar.get();
  ASSERT_NE(car, nullptr);
  // The popup must be fully shown before the next press, which is expected to fail because it is
  // covered. Pressed earlier, Next could go through and the flow would leave the screen.
  ASSERT_TRUE(SettleUntil([&] { return Shown(car->_uiAnim.get()); }));
  ASSERT_FALSE(Press(complete, "Panel/BtnNext")) << "covered by the reward car";
  ASSERT_TRUE(Press(car, "Panel/BtnOk"));
  ASSERT_TRUE(SettleUntil([&] { return !car->gameObject().activeSelf(); }));
  ASSERT_TRUE(Press(complete, "Panel/BtnNext"));
  UIBonusReward& bonus = *Registry().UIBonusReward;
  ASSERT_TRUE(SettleUntil([&] { return Shown(bonus.UIAnim.get()); }));
  EXPECT_FALSE(bonus.btnNext->gameObject().activeSelf()) << "Home, Replay and Next wait 1.5 s";
  EXPECT_EQ(bonus.priviousTxt->text(), std::to_string(total));
  EXPECT_EQ(bonus.multipliedTxt->text(), std::to_string(total * 3));
  ASSERT_TRUE(Press(&bonus, "Panel/Bottom/BtnX3"));
  ASSERT_TRUE(AdWatched());
  // The level has already paid the total once, so the video adds only the missing two thirds: for
  // a total of 2015 it grants 4030, making 6045 in all. The earn event below reports that added
  // part.
  ASSERT_TRUE(SettleUntil([&] { return Coins() == beforeResult + 3 * total; }));
  // With the bottom group gone, the tripling button cannot be pressed again for the same reward.
  EXPECT_FALSE(Active(&bonus, "Panel/Bottom"));
  EXPECT_EQ(Earned("x3_coins"), std::vector<std::int64_t>{2 * total});

  ASSERT_TRUE(SettleUntil([&] { return bonus.btnNext->gameObject().activeSelf(); }));
  ASSERT_TRUE(Press(&bonus, "Panel/BtnNext"));
  // The scene name and the menu reference are tested before UIAnim is read, because the reference
  // may still be empty while the scene loads.
  ASSERT_TRUE(SettleUntil([] {
    return engine::SceneManager::Get().GetActiveScene().name() == "MainMenu" && Registry().UIModeRamp &&
           Shown(Registry().UIModeRamp->UIAnim.get());
  }));
  // Names are compared exactly as sent, including the leading space of the first.
  EXPECT_EQ(BonusClicks(), (std::vector<std::string>{" x3_coins", "next"}));
  EXPECT_EQ(Coins(), beforeResult + 3 * total);
}

TEST_F(ResultFlowTest, TheBonusEarnIsReportedOnlyForAVideoWatchedToTheEndWithTheCoinsItGranted) {
  Start();
  UIBonusReward& bonus = OpenBonus(2015);
  const int before = Coins();
  // Only one outcome is queued, so the first video ends early and the second press below gets the
  // ordinary, completed one. AdWatched returns true for both, since it only waits for an ad to
  // appear and go away.
  services().ironSource().unit("rewardedVideo").show.Queue(sdk::Outcome::Failure(sdk::ads::kClosedEarly, ""));
  ASSERT_TRUE(Press(&bonus, "Panel/Bottom/BtnX3"));
  ASSERT_TRUE(AdWatched());
  Settle(30);
  EXPECT_EQ(Coins(), before);
  EXPECT_TRUE(Earned("x3_coins").empty()) << "no coins were granted";
  EXPECT_EQ(BonusClicks(), std::vector<std::string>{" x3_coins"}) << "the click is reported at once";
  // The offer stays up after an unfinished video, which is what lets the second press work.
  EXPECT_TRUE(Active(&bonus, "Panel/Bottom"));

  ASSERT_TRUE(Press(&bonus, "Panel/Bottom/BtnX3"));
  ASSERT_TRUE(AdWatched());
  // Twice the total is added, 2 * 2015 = 4030, while totalReward ends at three times, 6045.
  ASSERT_TRUE(SettleUntil([&] { return Coins() == before + 4030; }));
  EXPECT_EQ(Earned("x3_coins"), std::vector<std::int64_t>{4030});
  EXPECT_EQ(bonus.totalReward, 6045);
}

TEST_F(ResultFlowTest, ARunWithoutRespawnsLeftIsRevivedByAVideoWithTwoRespawnsLeft) {
  Start();
  ASSERT_TRUE(PlayRampLevel());
  RampGameManager& session = *RampGameManager::Current();
  // With no respawns left, leaving the level leads to the offer. Setting the field directly saves
  // driving the car out repeatedly.
  session.amountRespawn = 0;
  session.CarOutLevel();
  UIReviveController& offer = *Registry().uiReviveRamp;
  ASSERT_TRUE(SettleUntil([&] { return Shown(offer.uiAnim.get()); }));
  EXPECT_EQ(Base::GameStateManager::CurrentState(), GameState::ReviceContinue);
  EXPECT_TRUE(offer.btnRevive->gameObject().activeSelf());
  // Restart and Home belong to the failure panel, so they stay hidden while a revive is still on
  // offer.
  EXPECT_FALSE(offer.btnRestart->gameObject().activeSelf());
  EXPECT_FALSE(offer.btnHome->gameObject().activeSelf());
  ASSERT_TRUE(Press(&offer, "Panel/BtnRevive"));
  ASSERT_TRUE(SettleUntil([] { return Base::GameStateManager::CurrentState() == GameState::Play; }, 60 * 30));
  EXPECT_EQ(session.AmountRespawn(), 2);
  EXPECT_FALSE(session.IsReSpawn());
  ASSERT_TRUE(SettleUntil([&] { return !offer.gameObject().activeSelf(); }));
  // The recorder in Start() keeps interstitial requests only, so the rewarded video does not count
  // here.
  EXPECT_TRUE(interstitials.empty());
}

TEST_F(ResultFlowTest, TheCountdownRunningOutEndsTheRunIntoTheFailurePanelOnce) {
  Start();
  ASSERT_TRUE(PlayRampLevel());
  int gameOvers = 0;
  // Connected before the car leaves the level, so every GameOver is counted; the comparison adds 1
  // for that state and 0 for others.
  engine::ScopedConnection over = Base::GameStateManager::OnGameStateChanged.Add(
      [&](GameState state, GameState, const std::any&) { gameOvers += state == GameState::GameOver; });
  RampGameManager::Current()->amountRespawn = 0;
  RampGameManager::Current()->CarOutLevel();
  UIReviveController& offer = *Registry().uiReviveRamp;
  ASSERT_TRUE(SettleUntil([&] { return Shown(offer.uiAnim.get()); }));
  EXPECT_EQ(offer.currentTxt->text(), "5");
  // The countdown starts at 5, and the limit of 60 * 6 leaves some room beyond it.
  ASSERT_TRUE(
      SettleUntil([] { return Base::GameStateManager::CurrentState() == GameState::GameOver; }, 60 * 6));
  // Running on after the first GameOver gives a repeated one the chance to show up in the count.
  Settle(60);
  EXPECT_EQ(gameOvers, 1);
  EXPECT_EQ(offer.currentTxt->text(), "0");
  EXPECT_EQ(interstitials, std::vector<std::string>{"GameOver"});
  EXPECT_FALSE(offer.btnRevive->gameObject().activeSelf());
  EXPECT_TRUE(offer.btnHome->gameObject().activeSelf());
  EXPECT_TRUE(offer.btnRestart->gameObject().activeSelf());
  // The failure is reported twice over: a general event with the level as a parameter, and one
  // with the level in its name. SS0_LV0 gives 0_0.
  const auto failed = Events("level_failed_all");
  ASSERT_EQ(failed.size(), 1u);
  EXPECT_EQ(failed[0]["level"], "0_0");
  EXPECT_EQ(Events("level_failed__0_0").size(), 1u);

  // Forgets the loads made so far, so the list below holds just those of the restart, mode scene
  // first and level scene second.
  sceneLoads.clear();
  ASSERT_TRUE(Press(&offer, "Panel/BtnRestart"));
  ASSERT_TRUE(SettleUntil(
      [] { return Base::GameStateManager::CurrentState() == GameState::Play && !OverlayUp(); }, 60 * 30));
  EXPECT_EQ(sceneLoads, (std::vector<std::string>{"RampGamePlay", "SS0_LV0"}));
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(ResultFlowTest, AReviveVideoFinishingAfterTheRunHasEndedChangesNothing) {
  struct Case {
    const char* modeScene;
    const char* level;
    Mode mode;
  };
  const Case cases[] = {{"RampGamePlay", "SS0_LV0", Mode::DodiDere},
                        {"JumpGamePlay", "JUMP_LV0", Mode::CarJump}};
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    ASSERT_TRUE(Play(c.modeScene, c.level, c.mode));
    // The common base type is used because the loop covers both the ramp and the jump session.
    GameManager& session = *GameManager::Instance;
    session.amountRespawn = 0;
    Base::GameStateManager::Revice(false);
    // The two offers have different types, so one branch is cast to the shared base to give the
    // conditional a single type.
    UIReviveBase* offer = c.mode == Mode::DodiDere ? static_cast<UIReviveBase*>(Registry().uiReviveRamp.get())
                                                   : Registry().uiReviveJump.get();
    ASSERT_TRUE(SettleUntil([&] { return Shown(offer->uiAnim.get()); }));
    ASSERT_TRUE(Press(offer, "Panel/BtnRevive"));
    // The run ends while the video plays.
    Base::GameStateManager::GameOver();
    ASSERT_TRUE(AdWatched());
    Settle(30);
    EXPECT_EQ(Base::GameStateManager::CurrentState(), GameState::GameOver);
    // A revive that still took effect would have raised this from 0, as the ramp test sees with 2.
    EXPECT_EQ(session.AmountRespawn(), 0);
    EXPECT_TRUE(offer->gameObject().activeSelf()) << "the offer stays up as the failure panel";
    // Hidden here so that it does not cover the next case's level.
    offer->Hide();
    Settle(30);
  }
}

TEST_F(ResultFlowTest, SkipOnTheLastJumpLevelStartsTheFirstAsMissOutDoes) {
  Start();
  // Levels are numbered from 0, so a list of 10 ends at index 9. Skipping from there has no next
  // level and wraps to 0.
  const auto last =
      static_cast<std::int32_t>(GameDataManager::Instance()->GetJumpModeData().levelDatas.size()) - 1;
  Progress().SetCurrentJumpModeLevel(last);
  Registry().UILevelOverJumpMode->Show();
  ASSERT_TRUE(SettleUntil([] { return Shown(Registry().UILevelOverJumpMode.get()); }));
  ASSERT_TRUE(Press(Registry().UILevelOverJumpMode.get(), "Panel/BtnSkip"));
  ASSERT_TRUE(SettleUntil(
      [] { return engine::SceneManager::Get().GetActiveScene().name() == "JUMP_LV0" && !OverlayUp(); },
      60 * 30))
      << "the player is never left behind the overlay";
  EXPECT_EQ(Progress().GetCurrenJumpModeLevel(), 0);
  EXPECT_EQ(BonusClicks(), std::vector<std::string>{"skip"});
}

TEST_F(ResultFlowTest, ThePlainListRestartLoadsItsLevelSceneToo) {
  Start();
  // Level 2 maps to the scene LV_2, which loads after the shared GamePlay scene.
  Progress().SetCurrentLevel(2);
  Registry().uiLevelFail->Show();
  ASSERT_TRUE(SettleUntil([] { return Shown(Registry().uiLevelFail.get()); }));
  sceneLoads.clear();
  ASSERT_TRUE(Press(Registry().uiLevelFail.get(), "Panel/BtnRestart"));
  ASSERT_TRUE(SettleUntil(
      [] { return engine::SceneManager::Get().GetActiveScene().name() == "LV_2" && !OverlayUp(); }, 60 * 30));
  EXPECT_EQ(sceneLoads, (std::vector<std::string>{"GamePlay", "LV_2"}));
}

}  // namespace
}  // namespace scenes::results
