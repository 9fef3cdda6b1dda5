// The Special City played on its shipped file through its mode scene, the way `stuntline --level
// SpecialCityLevel` plays it: the player starts in the current car, the autopilot drifts in a plaza and
// takes the kickers, and the period ends after its 60 s — in Complete when no interstitial is due — with
// the coins of both kinds of event counted on its result line. With the screen registry's city popups the
// period's end opens one offer, picked by the city's screen, and closing it starts the next period.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "core/Constant.h"
#include "core/UIAnimManager.h"
#include "engine/app/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiLayout.h"
#include "frontend/UIExtraBonusController.h"
#include "frontend/UIInstance.h"
#include "gameplay/spcity/SPCityGameManager.h"
#include "scenes/modes/CityPopups.h"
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
  {
    // The registry as the game scene builds it, with the city's popups.
    engine::World::Build build(engine::World::Current());
    engine::GameObject& root = engine::ui::CreateUiObject("UIInstance");
    engine::DontDestroyOnLoad(root);
    root.AddComponent<engine::ui::Canvas>().sortingOrder = 50;
    root.AddComponent<Base::UIAnimManager>();
    root.AddComponent<Base::Brimwood::UIInstance>();
    BuildCityPopups(root.transform());
  }
  const Base::Brimwood::UIInstance& registry = *Base::Brimwood::UIInstance::instance;
  ASSERT_TRUE(registry.UIWaitSPCity && registry.UIX2Coins && registry.UIX3Coins);
  ASSERT_TRUE(Open(std::string(Constant::SPCITY_LEVEL)));
  auto* city = Base::Brimwood::SPCityGameManager::Current();
  ASSERT_NE(city, nullptr);
  city->End();
  ASSERT_TRUE(NoInterstitialDueUntil(
      [] {
        const auto* registry = Base::Brimwood::UIInstance::instance.get();
        return registry->UIX2Coins->status() == Base::UIAnimStatus::IsShow ||
               registry->UIX3Coins->status() == Base::UIAnimStatus::IsShow;
      },
      5));
  EXPECT_EQ(run->result(), GameState::Complete);
  // One offer, not two: the city's screen picks it.
  const bool doubled = registry.UIX2Coins->status() == Base::UIAnimStatus::IsShow;
  const Base::UIAnim& open = doubled ? *registry.UIX2Coins : *registry.UIX3Coins;
  EXPECT_EQ((doubled ? registry.UIX3Coins : registry.UIX2Coins)->status(), Base::UIAnimStatus::IsHide);

  Constant::SPCITY_PLAY_SESSION_TIME = 90;  // the remote "timeSessionSPCity" arrived meanwhile
  open.GetComponent<Base::Brimwood::UIExtraBonusController>()->btnNo->onClick.Invoke();
  StepFrames(2);
  EXPECT_EQ(Base::GameStateManager::CurrentState(), GameState::Play);
  EXPECT_TRUE(city->IsCountDown());
  EXPECT_NEAR(city->counterTime, 90, 0.1f);
}

}  // namespace
}  // namespace scenes
