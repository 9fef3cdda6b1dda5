// The Special City session on a code-built city: the player put straight into the car, the timed
// periods and how they end, the remote period length, events that pay coins, respawns that cost nothing,
// the reward offer picked at the end of a period and the special coin.
#include "gameplay/spcity/SPCityGameManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/physics/Rigidbody.h"
#include "gameplay/missions/MissionSender.h"
#include "gameplay/spcity/SpawnIconMoneyController.h"
#include "tests/gameplay/spcity/SPCityFixture.h"

namespace Base::Brimwood {
namespace {

// Plays the session from outside: most tests open the city through the fixture, advance game time
// with StepSeconds, StepFrames or RunThePeriodOut, and then read the outcome from the session, the
// saved progress, the events and the screen. A period runs its counter down to zero and stops in a
// finished state. The screen then shows an offer, and NextPeriod starts the clock again. Several
// tests open the city more than once in a loop, so totals such as coins and completions are
// compared with a value read after that opening.
class SPCityGameManagerTest : public SPCityFixture {};

TEST_F(SPCityGameManagerTest, ThePlayerStartsInTheCurrentCarAtACarSlotAndThePeriodRuns) {
  progress().SetCurrentCharacter(0);
  OpenCity();
  EXPECT_EQ((*LastEvent("level_start_all"))["params"]["level"],
            "special_city_level");  // as analytics spells it
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
  ASSERT_TRUE(cars->carSpawnPosition);
  bool atASlot = false;
  // The test does not expect one particular slot: the spawn point may match the x of any entry in
  // kSlotX.
  for (float x : kSlotX) atASlot |= std::abs(cars->carSpawnPosition->position().x - x) < 0.01f;
  EXPECT_TRUE(atASlot);
  EXPECT_LT((car->transform().position() - cars->carSpawnPosition->position()).magnitude(), 1);
  ASSERT_EQ(characters->PlayableCharacters().size(), 1u);
  engine::PlayerCharacter* player = characters->SelectedCharacter();
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(player->inVehicle());
  EXPECT_EQ(engine::PlayerVehicles::current(), car.get());
  EXPECT_TRUE(car->canControl);
  EXPECT_TRUE(car->engineRunning);
  EXPECT_EQ(session->CharName(), "char_0");
  EXPECT_NEAR(session->counterTime, 60, 0.1f);
  EXPECT_EQ(session->EventController(), events.get());
}

TEST_F(SPCityGameManagerTest, APeriodEndsWithTheWaitScreenWhenAnInterstitialIsDueAndWithCompleteOtherwise) {
  struct Case {
    bool due;
    GameState ends;
  };
  for (const Case& c : {Case{true, GameState::WaitComplete}, Case{false, GameState::Complete}}) {
    SCOPED_TRACE(c.due ? "interstitial due" : "no interstitial due");
    OpenCity();
    const int completions = Completions();
    StepSeconds(59);
    // Set only after 59 of the 60 seconds, so the ending has to follow the value that holds when
    // the period runs out, not the one at the opening.
    InterstitialDue(c.due);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
    ASSERT_TRUE(RunThePeriodOut(2));
    EXPECT_EQ(GameStateManager::CurrentState(), c.ends);
    EXPECT_EQ(Completions(), completions + 1);  // counted once either way
    EXPECT_EQ(session->counterTime, 0);
  }
}

TEST_F(SPCityGameManagerTest, TheTimerStandsStillWhilePausedAndWhileAnOfferHoldsIt) {
  OpenCity();
  GameStateManager::Pause();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  // Read after Pause, so the comparison can be exact: no time may pass between this value and the
  // two checks below.
  const float left = session->counterTime;
  StepSeconds(2);
  EXPECT_EQ(session->counterTime, left);
  // Time has to run again before the second half. With the time scale still at zero the counter
  // would stand still anyway, and IsCountDown(false) would prove nothing.
  GameStateManager::Play();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
  session->IsCountDown(false);
  StepSeconds(2);
  EXPECT_EQ(session->counterTime, left);
}

TEST_F(SPCityGameManagerTest, ARemoteSessionTimeOfNinetyGivesNinetySecondPeriodsAlsoAfterAnOffer) {
  InterstitialDue(false);
  // Written before OpenCity, because a period keeps the length it started with.
  Constant::SPCITY_PLAY_SESSION_TIME = 90;  // as the remote "timeSessionSPCity" writes it
  OpenCity();
  // The first pass gets its 90 seconds from OpenCity, the second from NextPeriod at the end of the
  // first.
  for (int period = 0; period < 2; ++period) {
    SCOPED_TRACE(period);
    // This leaves 0.2 s of the 90, which the 0.5 s allowed below covers. A 60 second period would
    // have ended long before and failed the Play check.
    StepSeconds(89.8);
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
    InterstitialDue(false);
    ASSERT_TRUE(RunThePeriodOut(0.5));
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Complete);
    screen->ShowRewardPopup();  // as the screen registry does on Complete
    UIAnim* offer = OpenOffer();
    ASSERT_NE(offer, nullptr);
    HideOffer(*offer);
    session->NextPeriod();  // as closing the offer does
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
    EXPECT_EQ(session->counterTime, 90);
  }
}

TEST_F(SPCityGameManagerTest, ARemoteChangeWaitsForTheNextPeriod) {
  OpenCity();
  StepSeconds(10);
  Constant::SPCITY_PLAY_SESSION_TIME = 90;
  // 10 + 49.9 makes 59.9 s, just short of the old length. The 0.2 s allowed next crosses 60, while
  // a period already stretched to 90 would still be running.
  StepSeconds(49.9);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
  ASSERT_TRUE(RunThePeriodOut(0.2));  // the 60 s period ends on time
  session->NextPeriod();
  EXPECT_EQ(session->counterTime, 90);
}

TEST_F(SPCityGameManagerTest, ARetiredEventPaysItsCoinsAndSendsCoinsFlyingToTheCounter) {
  struct Case {
    Kind kind;
    float value;
    int coins;
  };
  // Drift pays 5 coins per unit (12.6 gives 63) and air time 100 per second (1.25 gives 125).
  for (const Case& c : {Case{Kind::Drift, 12.6f, 63}, Case{Kind::AirTime, 1.25f, 125}}) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    OpenCity();
    const int before = progress().GetUserCoin();
    session->UpdateEvent(c.kind, c.value);
    EXPECT_EQ(events->GetCurrentProgress(c.kind), c.value);
    ASSERT_NE(screen->eventsShowerController->GetEventGo(c.kind), nullptr);
    // The two steps bracket the payment: nothing after 2.9 s without a new update, everything by
    // 3.1 s.
    StepSeconds(2.9);
    EXPECT_EQ(progress().GetUserCoin(), before);
    StepSeconds(0.2);
    EXPECT_EQ(progress().GetUserCoin(), before + c.coins);
    EXPECT_EQ(FlyingIcons(), UISPCityGamePlayManager::kEventIcons);
    // The 0.4 s covers the staggered take-offs, as the last icon leaves that much after the first;
    // then come one full flight and a 0.1 s margin.
    StepSeconds(0.4 + UISPCityGamePlayManager::kIconFlightSeconds + 0.1);
    EXPECT_EQ(FlyingIcons(), 0);  // each icon goes when it reaches the counter
  }
}

TEST_F(SPCityGameManagerTest, OtherKindsPayNothingAndEventsBetweenPeriodsCountNothing) {
  OpenCity();
  EXPECT_EQ(SPCityGameManager::RewardFor(Kind::NitroMeter, 50), 0);
  EXPECT_EQ(SPCityGameManager::RewardFor(Kind::ObstacleCrash, 3), 0);
  InterstitialDue(false);
  // End cuts the period short, so about a second is enough to get past it instead of the full 60.
  session->End();
  ASSERT_TRUE(RunThePeriodOut(1.1));
  session->UpdateEvent(Kind::Drift, 5);
  EXPECT_EQ(events->GetCurrentProgress(Kind::Drift), 0);
  EXPECT_EQ(screen->eventsShowerController->GetEventGo(Kind::Drift), nullptr);
}

TEST_F(SPCityGameManagerTest, TheCitysCarReportsItsAirTimeToTheCityOnlyInSpecialCityMode) {
  for (const bool city : {true, false}) {
    SCOPED_TRACE(city ? "Special City" : "no mode");
    OpenCity();
    // Changed after the city is open, so both passes use the same car set-up and differ only in
    // the mode.
    if (!city) session->CurrentMode(ModeData::ModeType::None);
    // The city's car reports its air time by itself: its manager gave it the sender.
    car->Teleport({0, 40, 20}, engine::Quaternion::identity());
    StepFrames(2);
    car->GetComponent<engine::Rigidbody>()->SetVelocity({0, 0, 15});
    // Under ordinary gravity half a second drops the car only a little over one unit from height
    // 40, so it stays airborne throughout and the reported air time should equal the step.
    StepSeconds(0.5);
    if (city) {
      EXPECT_NEAR(events->GetCurrentProgress(Kind::AirTime), 0.5f, 0.05f);
    } else {
      EXPECT_EQ(events->GetCurrentProgress(Kind::AirTime), 0);
    }
  }
}

TEST_F(SPCityGameManagerTest, LeavingTheCityPutsTheCarBackAtItsSlotWithoutSpendingARespawn) {
  OpenCity();
  const engine::Vector3 slot = cars->carSpawnPosition->position();
  for (int fall = 0; fall < 7; ++fall) {
    // Moves the car well away from its slot first, so that finding it there afterwards can only
    // come from the respawn.
    car->Teleport({50, 0.75f, 80}, engine::Quaternion::identity());
    StepFrames(2);
    car->Teleport(pit->transform().position(), engine::Quaternion::identity());
    StepFrames(2);
    ASSERT_TRUE(session->IsReSpawn());
    StepSeconds(2.1);
    EXPECT_FALSE(session->IsReSpawn());
    EXPECT_LT((car->transform().position() - slot).magnitude(), 1);
    EXPECT_TRUE(car->canControl);
  }
  EXPECT_EQ(session->AmountRespawn(), Constant::AMOUNT_RESPAWN);
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);  // never the revive offer
}

TEST_F(SPCityGameManagerTest, TheRewardOfferIsOneOfTheThreeOrACoinOfferWhenAdsAreOff) {
  for (const bool adsOff : {false, true}) {
    SCOPED_TRACE(adsOff ? "ads removed" : "ads on");
    OpenCity();
    Ads::AdsManager::UserData().isRemovedAds(adsOff);
    std::set<std::string> shown;
    // The pick is random, so it is repeated until each candidate has almost surely appeared. With
    // three equally likely offers, the chance that 40 picks miss one is about 3 × (2/3)^40, below
    // one in a million.
    for (int pick = 0; pick < 40; ++pick) {
      screen->ShowRewardPopup();
      UIAnim* offer = OpenOffer();
      ASSERT_NE(offer, nullptr);
      shown.insert(offer->gameObject().name());
      // Closed before the next pick, so that OpenOffer finds the new offer and not this one.
      HideOffer(*offer);
    }
    const std::set<std::string> expected = adsOff ? std::set<std::string>{"X2Coins", "X3Coins"}
                                                  : std::set<std::string>{"RemoveAds", "X2Coins", "X3Coins"};
    EXPECT_EQ(shown, expected);
    // The flag lives in shared user data and would otherwise carry over into later tests.
    Ads::AdsManager::UserData().isRemovedAds(false);
  }
}

TEST_F(SPCityGameManagerTest, WithNoOfferTheNextPeriodStartsAtOnce) {
  InterstitialDue(false);
  OpenCity();
  screen->uiRemoveAds = nullptr;
  screen->uiX2Coins = nullptr;
  screen->uiX3Coins = nullptr;
  session->End();
  ASSERT_TRUE(RunThePeriodOut(1.1));
  // With all three offers null there is nothing to close, so this call itself has to start the
  // next period; the test never calls NextPeriod.
  screen->ShowRewardPopup();
  EXPECT_TRUE(log().Contains("[UISPCityGamePlayManager] no reward offer: the next period starts at once"));
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
  EXPECT_NEAR(session->counterTime, 60, 0.01f);
}

TEST_F(SPCityGameManagerTest, TheSpecialCoinOffersACoinRewardAndIsCollectedOnceThatOfferIsHidden) {
  OpenCity();
  int collected = 0;
  coin->OnCollected.Add([&] { ++collected; });
  const int before = progress().GetUserCoin();
  car->Teleport({0, 0.75f, kCoinZ}, engine::Quaternion::identity());
  StepFrames(2);
  // The touch switches the collider off at once, while the item stays visible until the offer is
  // hidden.
  EXPECT_FALSE(coin->collider->enabled());
  UIAnim* offer = OpenOffer();
  ASSERT_NE(offer, nullptr);
  EXPECT_NE(offer, removeAds.get());
  EXPECT_TRUE(coin->item->activeSelf());  // still there while the offer is open
  EXPECT_EQ(collected, 0);
  HideOffer(*offer);
  EXPECT_FALSE(coin->item->activeSelf());
  EXPECT_TRUE(coin->particle->isPlaying());
  EXPECT_EQ(collected, 1);
  EXPECT_EQ(progress().GetUserCoin(), before);  // the offer pays, the coin itself does not
}

TEST_F(SPCityGameManagerTest, TheIconSpawnerFliesItsIconsFromTheScreensOrigin) {
  OpenCity();
  auto& spawner = engine::CreateGameObject("Spawner").AddComponent<SpawnIconMoneyController>();
  spawner.iconAmount = 3;
  spawner.SpawnIcon();
  EXPECT_EQ(FlyingIcons(), 3);
  // Checked before any time is stepped, since the icons leave the origin once they fly.
  for (const auto& child : screen->gameObject().children()) {
    if (child->name() != "CoinIcon") continue;
    EXPECT_EQ(child->transform().localPosition(), engine::Vector3::zero());
  }
  // Three icons have two gaps between take-offs, 0.2 s in all, before the last one's flight and
  // the margin.
  StepSeconds(0.2 + UISPCityGamePlayManager::kIconFlightSeconds + 0.1);
  EXPECT_EQ(FlyingIcons(), 0);
}

TEST_F(SPCityGameManagerTest, AFlightPathBendsThroughAPointBetweenItsEndsAtHeightOneHundred) {
  // The start is below the end in both x and y, which lets the checks read start ≤ middle ≤ end;
  // reversed ends would need them turned round.
  const engine::Vector3 start{-40, 300, 0}, end{800, 450, 0};
  // The middle point may differ from call to call, so the bounds are tried on 20 paths.
  for (int i = 0; i < 20; ++i) {
    const auto path = UISPCityGamePlayManager::CalculatePath(start, end);
    EXPECT_EQ(path[0], start);
    EXPECT_EQ(path[2], end);
    EXPECT_GE(path[1].x, start.x);
    EXPECT_LE(path[1].x, end.x);
    EXPECT_GE(path[1].y, start.y);
    EXPECT_LE(path[1].y, end.y);
    EXPECT_EQ(path[1].z, UISPCityGamePlayManager::kPathMiddleZ);
  }
}

}  // namespace
}  // namespace Base::Brimwood
