// The Special City played on its shipped file through its mode scene, the way `stuntline --level
// SpecialCityLevel` plays it: the player starts in the current car, the autopilot drifts in a plaza and
// takes the kickers, and the period ends after its 60 s — in Complete when no interstitial is due — with
// the coins of both kinds of event counted on its result line. The period's end opens one of the screen
// registry's offers, picked by the city's screen, and closing it starts the next period.
#include <gtest/gtest.h>

#include <vector>

#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "core/Constant.h"
#include "core/UIAnim.h"
#include "engine/app/Time.h"
#include "engine/storage/Prefs.h"
#include "frontend/UIInstance.h"
#include "frontend/UIRewardsBase.h"
#include "gameplay/spcity/SPCityGameManager.h"
#include "tests/scenes/LevelRunFixture.h"

namespace scenes {
namespace {

using Base::Brimwood::Constant;

class SpecialCityRunTest : public LevelRunFixture {
 protected:
  ~SpecialCityRunTest() override { Constant::SPCITY_PLAY_SESSION_TIME = 60; }

  /// An interstitial was just shown, all along: none is due when a period ends.
  bool NoInterstitialDueUntil(const std::function<bool()>& done, double seconds) {
    return RunUntil(
        [&] {
          Base::Ads::AdsManager::lastTimeShowAd = engine::Time::unscaledTicks();
          return done();
        },
        static_cast<int>(seconds * 60));
  }
};

TEST_F(SpecialCityRunTest, ThePeriodOfTheAutopilotEarnsDriftAndAirCoinsAndEndsInCompleteAfterSixtySeconds) {
  ASSERT_TRUE(Open(std::string(Constant::SPCITY_LEVEL)));
  NoInterstitialDueUntil([this] { return run->result().has_value(); },
                         Constant::SPCITY_PLAY_SESSION_TIME + 5);
  ASSERT_EQ(run->result(), GameState::Complete);
  const nlohmann::json line = nlohmann::json::parse(run->Report(1, 1, 1, false));
  std::printf("%s\n", line.dump().c_str());
  EXPECT_EQ(line["level"], Constant::SPCITY_LEVEL);
  EXPECT_EQ(line["result"], "Complete");
  EXPECT_NEAR(line["period_seconds"].get<double>(), Constant::SPCITY_PLAY_SESSION_TIME, 0.5);
  EXPECT_GT(line["drift_coins"].get<int>(), 0);
  EXPECT_GT(line["air_coins"].get<int>(), 0);
  EXPECT_GE(line["coins"].get<int>(), line["drift_coins"].get<int>() + line["air_coins"].get<int>());
}

TEST_F(SpecialCityRunTest, TheRegistrysOfferEndsThePeriodAndClosingItStartsARemotelyTimedNextOne) {
  // The registry the game scene built, with the city's popups and the remove-ads offer. Past the completions
  // whose reward-car, rating and unlock popups would open first: this one is the sixth.
  engine::Prefs::SetInt(std::string(Constant::COMPLETE_COUNT), 5);
  const Base::Brimwood::UIInstance& registry = *Base::Brimwood::UIInstance::instance;
  const std::vector<const Base::UIAnim*> offers{registry.UIX2Coins.get(), registry.UIX3Coins.get(),
                                                registry.UIRemoveAds.get()};
  ASSERT_TRUE(registry.UIWaitSPCity);
  for (const Base::UIAnim* offer : offers) ASSERT_NE(offer, nullptr);
  const auto shown = [&offers] {
    std::vector<const Base::UIAnim*> open;
    for (const Base::UIAnim* offer : offers)
      if (offer->status() == Base::UIAnimStatus::IsShow) open.push_back(offer);
    return open;
  };
  ASSERT_TRUE(Open(std::string(Constant::SPCITY_LEVEL)));
  auto* city = Base::Brimwood::SPCityGameManager::Current();
  ASSERT_NE(city, nullptr);
  city->End();
  ASSERT_TRUE(NoInterstitialDueUntil([&] { return !shown().empty(); }, 5));
  EXPECT_EQ(run->result(), GameState::Complete);
  // One offer, not two: the city's screen picks it.
  ASSERT_EQ(shown().size(), 1u);

  Constant::SPCITY_PLAY_SESSION_TIME = 90;  // the remote "timeSessionSPCity" arrived meanwhile
  shown().front()->GetComponent<Base::Brimwood::UIRewardsBase>()->btnNo->onClick.Invoke();
  StepFrames(2);
  EXPECT_EQ(Base::GameStateManager::CurrentState(), GameState::Play);
  EXPECT_TRUE(city->IsCountDown());
  EXPECT_NEAR(city->counterTime, 90, 0.1f);
}

}  // namespace
}  // namespace scenes
