// The level session: falls and respawns, the revive hand-over, completion bookkeeping with its mode unlocks
// and reward cars, the per-level analytics and the delayed respawn that belongs to its session.
#include "gameplay/session/GameManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "core/GameStateManager.h"
#include "tests/gameplay/RampLevelFixture.h"

namespace Base::Brimwood {
namespace {

// Plays level sessions through the fixture's steps and reads the outcome from the session's
// counters, the game state, the saved progress and the logged events. StartLevel comes first
// wherever a level is needed, since it supplies the session and car that the later steps use. Fall
// returns once its respawn or revive offer has come about, so tests that look inside the delay
// teleport the car into the pit and step time themselves. Bookkeeping tests skip the driving and
// switch the states directly.
class GameManagerTest : public RampLevelFixture {
 protected:
  static int ModeAmountLeft(ModeData::ModeType mode) {
    // A mode without an entry in the user data has not been counted down yet, so its full
    // catalogue price is what is left.
    for (const UserModeData& m : progress()._userData.modes)
      if (m.id == static_cast<std::int32_t>(mode)) return m.currentUnlockAmount;
    return catalogue().GetGameModeUnlockPrice(mode);
  }
  /// One completed level as the states of a session go.
  static void Complete() {
    // WaitComplete is the state that counts the completion; Complete follows it as in a real
    // session.
    GameStateManager::WaitComplete();
    GameStateManager::Complete();
  }
};

TEST_F(GameManagerTest, FiveFallsSpendFiveRespawnsAndTheSixthOpensTheReviveOffer) {
  StartLevel();
  CrossStartLine();
  EXPECT_EQ(session->AmountRespawn(), 5);
  int respawns = 0;
  session->OnRespawn.Add([&] { ++respawns; });
  // The count runs 4, 3, 2, 1, 0, and each fall raises OnRespawn once and gives control back.
  for (int fall = 1; fall <= 5; ++fall) {
    Fall();
    EXPECT_EQ(session->AmountRespawn(), 5 - fall);
    EXPECT_EQ(respawns, fall);
    EXPECT_FALSE(session->IsReSpawn());
    EXPECT_TRUE(car->canControl);
    EXPECT_LT(CarDistanceTo(SavePointAt(0)), 0.5f);  // back on the start line
    EXPECT_EQ(GameStateManager::CurrentState(), GameState::Play);
  }
  // With the count at 0 this fall raises no OnRespawn. The session stays in its respawning state
  // while the revive offer is open.
  Fall();
  EXPECT_EQ(GameStateManager::CurrentState(), GameState::ReviceContinue);
  EXPECT_EQ(respawns, 5);
  EXPECT_TRUE(session->IsReSpawn());
}

TEST_F(GameManagerTest, ARespawnWaitsTwoSecondsWithTheCarOutOfControl) {
  StartLevel();
  CrossStartLine();
  // Fall would run through the wait, so the car is put into the pit by hand, and two frames let
  // the pit notice it.
  car->Teleport(pit->transform().position(), engine::Quaternion::identity());
  StepFrames(2);
  EXPECT_TRUE(session->IsReSpawn());
  EXPECT_FALSE(car->canControl);
  // This stops just short of two seconds and the next 0.2 s passes them. The respawn is paid for
  // when it happens, not when the car falls.
  StepSeconds(1.9);
  EXPECT_EQ(session->AmountRespawn(), 5);
  StepSeconds(0.2);
  EXPECT_EQ(session->AmountRespawn(), 4);
  EXPECT_TRUE(car->canControl);
}

TEST_F(GameManagerTest, AGrantedReviveLeavesTwoFreeRespawns) {
  StartLevel();
  CrossStartLine();
  // Five falls use up the free respawns and the sixth opens the offer.
  for (int fall = 0; fall < 6; ++fall) Fall();
  ASSERT_EQ(GameStateManager::CurrentState(), GameState::ReviceContinue);
  // The respawns have to be added first, because RespawnCar does nothing at a count of 0. No time
  // is stepped before the checks, so this respawn acts at once, unlike the one after a fall.
  session->AddAmountRespawn();
  session->RespawnCar();
  GameStateManager::Play();
  EXPECT_EQ(session->AmountRespawn(), 2);
  EXPECT_FALSE(session->IsReSpawn());
  EXPECT_LT(CarDistanceTo(SavePointAt(0)), 0.5f);
}

TEST_F(GameManagerTest, RespawnWithNoFreeRespawnLeftDoesNothing) {
  StartLevel();
  session->amountRespawn = 0;
  int respawns = 0;
  session->OnRespawn.Add([&] { ++respawns; });
  session->RespawnCar();
  // The count must stop at 0 and not go negative, and listeners must hear nothing.
  EXPECT_EQ(session->AmountRespawn(), 0);
  EXPECT_EQ(respawns, 0);
}

TEST_F(GameManagerTest, AFallBeforeAnySavePointRespawnsAtTheCarsSpawnPlace) {
  StartLevel();
  MoveCarTo(25);  // moved past the start line without crossing it
  // An index of -1 means that no save point has been reached, which makes the session fall back to
  // the spawn place. The respawn still costs one, 5 to 4.
  ASSERT_EQ(level->CurrentSavePointIndex(), -1);
  Fall();
  EXPECT_EQ(session->AmountRespawn(), 4);
  EXPECT_LT(CarDistanceTo(spawn), 0.5f);
}

TEST_F(GameManagerTest, ARespawnGoesToTheLastSavePointReached) {
  StartLevel();
  CrossStartLine();
  // The start line is save point 0, so reaching 1 shows that the newer one replaces it.
  ReachSavePoint(1);
  Fall();
  EXPECT_LT(CarDistanceTo(SavePointAt(1)), 0.5f);
}

TEST_F(GameManagerTest, FallsAreLoggedForEveryLevelAndByNameForTheFirstTenOfSeasonZero) {
  struct Case {
    int level;
    bool named;
  };
  // Levels count from 0, so the first ten are 0 to 9: level 9 is the last with events of its own
  // name and level 10 the first without.
  for (const Case& c : {Case{3, true}, Case{9, true}, Case{10, false}}) {
    SCOPED_TRACE(c.level);
    StartLevel(c.level);
    const std::string label = "0_" + std::to_string(c.level);
    CrossStartLine();
    Fall();
    auto all = LastEvent("level_died_all");
    ASSERT_TRUE(all);
    EXPECT_EQ((*all)["params"]["level"], label);
    auto named = LastEvent("level_died__" + label);
    // Each case has its own label, such as 0_9, so an event left by an earlier case cannot match
    // here.
    ASSERT_EQ(named.has_value(), c.named);
    if (named) {
      EXPECT_EQ((*named)["params"]["position_revive"], "0");
      EXPECT_EQ((*named)["params"]["use_car"], "car");  // the car the player took, as analytics writes it
    }
    // One fall has been spent above, so five more make the six that open the revive offer.
    for (int fall = 0; fall < 5; ++fall) Fall();
    ASSERT_EQ(GameStateManager::CurrentState(), GameState::ReviceContinue);
    EXPECT_TRUE(LastEvent("level_revive_all"));
    EXPECT_EQ(LastEvent("level_revive__" + label).has_value(), c.named);
  }
}

TEST_F(GameManagerTest, EveryWaitCompleteCountsACompletionAndSavesIt) {
  StartLevel();
  GameStateManager::WaitComplete();
  EXPECT_EQ(Completions(), 1);
  engine::Prefs::Close();  // what is on disk
  EXPECT_EQ(Completions(), 1);
}

TEST_F(GameManagerTest, TheModeUnlockPopupIsDueAtThreeAndFiveCompletions) {
  for (const auto& [count, due] :
       std::vector<std::pair<int, bool>>{{2, false}, {3, true}, {4, false}, {5, true}, {6, false}}) {
    // The stored count is written directly; the check reads it without a session or a played
    // level.
    engine::Prefs::SetInt(std::string(Constant::COMPLETE_COUNT), count);
    EXPECT_EQ(GameManager::IsCanShowUnLockModePopup(), due) << count;
  }
}

TEST_F(GameManagerTest, CompletionsCountDownFreeCityAndThenSpecialCity) {
  StartLevel();
  ASSERT_FALSE(progress().IsGameModeUnlocked(ModeData::ModeType::FreeCity));
  ASSERT_FALSE(progress().IsGameModeUnlocked(ModeData::ModeType::SpecialCity));
  const int freeCity = ModeAmountLeft(ModeData::ModeType::FreeCity);
  const int specialCity = ModeAmountLeft(ModeData::ModeType::SpecialCity);
  // The steps below need a stretch in which Free City is open and Special City still locked, so
  // its price must be the lower one.
  ASSERT_LT(freeCity, specialCity);
  Complete();
  EXPECT_EQ(ModeAmountLeft(ModeData::ModeType::FreeCity), freeCity - 1);
  EXPECT_EQ(ModeAmountLeft(ModeData::ModeType::SpecialCity), specialCity - 1);
  // One completion is already done, so the loop starts at 1 and brings the total to exactly
  // freeCity. With a price of 3 it would run twice.
  for (int done = 1; done < freeCity; ++done) Complete();
  EXPECT_TRUE(progress().IsGameModeUnlocked(ModeData::ModeType::FreeCity));
  EXPECT_FALSE(progress().IsGameModeUnlocked(ModeData::ModeType::SpecialCity));
  Complete();  // only the locked one still counts
  // An opened mode stays at 0 and does not go negative, while Special City has now counted
  // freeCity + 1 completions.
  EXPECT_EQ(ModeAmountLeft(ModeData::ModeType::FreeCity), 0);
  EXPECT_EQ(ModeAmountLeft(ModeData::ModeType::SpecialCity), specialCity - freeCity - 1);
  // The total so far is freeCity + 1, so this ends at exactly specialCity completions.
  for (int done = freeCity + 1; done < specialCity; ++done) Complete();
  EXPECT_TRUE(progress().IsGameModeUnlocked(ModeData::ModeType::SpecialCity));
}

TEST_F(GameManagerTest, CompletionCountsOneTwoAndSevenGrantTheRewardCarsOnce) {
  // The reward numbers 1, 2 and 3 name the catalogue's cars unlocked by levels.
  auto rewardCar = [&](int number) -> const BaseItemData& {
    for (const CarItemData& c : catalogue().carDatas.itemDatas)
      if (c.unlockType == UnlockType::Level && c.unlockPrice == number) return c;
    // The lambda returns a reference and has nothing to return without a match, so a catalogue
    // lacking the car fails the test by exception.
    throw std::logic_error("no reward car " + std::to_string(number));
  };
  StartLevel();
  std::vector<std::vector<bool>> owned;
  for (int completion = 1; completion <= 8; ++completion) {
    Complete();
    // Row n - 1 holds what is owned after completion n, one column for each reward car.
    owned.push_back({progress().IsItemUnlocked(rewardCar(1)), progress().IsItemUnlocked(rewardCar(2)),
                     progress().IsItemUnlocked(rewardCar(3))});
  }
  // The columns turn true in rows 1, 2 and 7. The rows between show that counts 3 to 6 grant
  // nothing, and the eighth that nothing is lost again.
  const std::vector<std::vector<bool>> expected = {
      {true, false, false}, {true, true, false}, {true, true, false}, {true, true, false},
      {true, true, false},  {true, true, false}, {true, true, true},  {true, true, true}};
  EXPECT_EQ(owned, expected);
}

TEST_F(GameManagerTest, ARewardCarAlreadyOwnedStaysOwnedAndNothingElseChanges) {
  StartLevel();
  const BaseItemData& first = *catalogue().GetItemData(ItemType::Car, 1);
  progress().SetUserItemUnlock(first);
  // Coins and cars are read after the unlock, so only the effect of the completion is compared.
  const int coins = progress().GetUserCoin();
  const auto cars = progress()._userData.cars.size();
  Complete();
  EXPECT_TRUE(progress().IsItemUnlocked(first));
  // An unchanged size rules out both a second entry for the same car and another car given in its
  // place.
  EXPECT_EQ(progress()._userData.cars.size(), cars);
  EXPECT_EQ(progress().GetUserCoin(), coins);
}

TEST_F(GameManagerTest, APendingRespawnDiesWithItsSession) {
  StartLevel();
  CrossStartLine();
  car->Teleport(pit->transform().position(), engine::Quaternion::identity());
  StepFrames(2);
  ASSERT_TRUE(session->IsReSpawn());
  ASSERT_TRUE(scenes().LoadScene(Constant::SCENE_HOME));  // the player leaves inside the 2 s
  StepFrames(1);
  EXPECT_EQ(GameManager::Instance.get(), nullptr);
  StepSeconds(3);  // under ASan a respawn fired on the gone session would stop here
  StartLevel();
  StepSeconds(3);
  // Three seconds outlast the respawn delay, so a respawn carried over from the old session would
  // have shown here as a count of 4.
  EXPECT_EQ(session->AmountRespawn(), 5);
}

TEST_F(GameManagerTest, ANewModeSceneReplacesTheControllerOfTheOldOne) {
  StartLevel();
  // The Ref turns empty when its object is destroyed, so the old controller can be checked after
  // the scene change, where a plain pointer would dangle.
  engine::Ref<GameManager> first = GameManager::Instance;
  StartLevel(4);
  EXPECT_FALSE(first);
  EXPECT_EQ(GameManager::Instance.get(), session);
  EXPECT_EQ(session->AmountRespawn(), 5);
}

TEST_F(GameManagerTest, EverySessionStopsTimeOnPauseAndRestartsItOnPlay) {
  // A bare session without a level shows that the time scale follows the game state through
  // GameManager itself.
  engine::CreateGameObject("Session").AddComponent<GameManager>();  // no mode on top of it
  GameStateManager::Pause();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  GameStateManager::Play();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

TEST_F(GameManagerTest, PauseAndResumeSetTheTimeScale) {
  // Both calls are static and work with no session in the world.
  GameManager::PauseGame();
  EXPECT_EQ(engine::Time::timeScale(), 0.0f);
  GameManager::ResumeGame();
  EXPECT_EQ(engine::Time::timeScale(), 1.0f);
}

}  // namespace
}  // namespace Base::Brimwood
