// The banner on each network the settings may choose: created, shown only while the game wants it,
// reloaded after failures as each network does, kept off for players without ads, and the banner's share
// of the screen told to the interface.
#include <gtest/gtest.h>

#include <cmath>

#include "ads/BannerArea.h"
#include "core/UIAnimManager.h"
#include "engine/ui/RectTransform.h"
#include "tests/ads/AdsFixture.h"

namespace Base::Ads {
namespace {

using sdk::Outcome;

// Follows a banner from creation to removal on the network chosen in the settings. The usual path
// sets useBanner, calls Init() and InitBanner(), and waits until the service lists a banner on
// screen. ShowBanner and HideBanner change whether the game wants it, while DestroyBanner removes
// it so that InitBanner can make another. Load attempts are counted from the recorded service
// calls, because a failed load never appears on screen.
class BannerTest : public AdsFixture {
 protected:
  // An empty unit counts the calls for all units; otherwise only those naming that unit are
  // counted.
  int Loads(const std::string& call, const std::string& unit = "") {
    int count = 0;
    for (const auto& recorded : services().recorder().Calls(call))
      if (unit.empty() || recorded.arguments["unit"] == unit) ++count;
    return count;
  }
};

TEST_F(BannerTest, TheBannerShowsOnlyWhileTheGameWantsItOnEitherNetwork) {
  struct Case {
    const char* name;
    AdMediation network;
  };
  for (Case c : {Case{"AdMob", AdMediation::ADMOB}, Case{"ironSource", AdMediation::IRON}}) {
    SCOPED_TRACE(c.name);
    settings().useBanner = c.network;
    // Both services are used through their common base, so the same steps run for either network.
    sdk::ads::AdNetwork& sdk = c.network == AdMediation::IRON ? static_cast<sdk::ads::AdNetwork&>(ironSdk())
                                                              : static_cast<sdk::ads::AdNetwork&>(admobSdk());
    Init();
    AdsManager::InitBanner();
    ASSERT_TRUE(SettleUntil([&] { return !sdk.banners().empty(); }));
    // Kept as a copy, since the list is emptied when the banner is hidden below.
    const sdk::ads::BannerPresentation strip = sdk.banners().front();
    EXPECT_EQ(strip.format, "Banner");
    // The strip's lower edge meets the 720-unit height of the screen.
    EXPECT_EQ(strip.y + strip.height, 720);  // at the bottom
    AdsManager::HideBanner();
    EXPECT_TRUE(sdk.banners().empty());
    AdsManager::ShowBanner();
    EXPECT_EQ(sdk.banners().size(), 1u);
    // A banner loaded while the game does not want it stays hidden.
    AdsManager::HideBanner();
    AdsManager::DestroyBanner();
    AdsManager::InitBanner();
    // Gives the new banner time to load; it must stay hidden because the last wish was to hide it.
    Settle(10);
    EXPECT_TRUE(sdk.banners().empty());
    AdsManager::ShowBanner();
    EXPECT_EQ(sdk.banners().size(), 1u);
    // Removes this network's banner before the next case switches to the other one.
    AdsManager::DestroyBanner();
  }
}

TEST_F(BannerTest, PlayersWithoutAdsGetNoBannerYetHidingStillClearsTheRequest) {
  settings().useBanner = AdMediation::ADMOB;
  Init();
  AdsManager::InitBanner();
  ASSERT_TRUE(SettleUntil([&] { return !admobSdk().banners().empty(); }));
  std::vector<std::pair<float, BannerPos>> areas;
  // The listener is added after the banner is up, so the list starts with the change caused by
  // VIP.
  engine::ScopedConnection listening = BannerArea::OnArea.Add(
      [&](float fraction, BannerPos position) { areas.emplace_back(fraction, position); });
  engine::GameObject& root = engine::ui::CreateUiObject("Root");
  root.GetComponent<engine::ui::RectTransform>()->SetSizeDelta({600, 1000});
  UIAnimManager::RootRectTransform = root.GetComponent<engine::ui::RectTransform>();

  AdsManager::UserData().isVIP(true);  // the profile tells the manager, which updates the banner area
  Settle(30);
  EXPECT_TRUE(admobSdk().banners().empty());  // destroyed
  // Exactly one report is expected, with position None because no banner is left. When VIP ends, a
  // second report brings back BottomCenter.
  EXPECT_EQ(areas, (std::vector<std::pair<float, BannerPos>>{{0.05f, BannerPos::None}}));
  AdsManager::ShowBanner();
  // For these players ShowBanner leaves the flag as it finds it. Here it is still true from before
  // VIP; once HideBanner has cleared it, the next ShowBanner leaves it false.
  EXPECT_TRUE(AdsManager::IsShowBannerRequest);
  AdsManager::InitBanner();
  Settle(10);
  EXPECT_TRUE(admobSdk().banners().empty());
  AdsManager::HideBanner();
  EXPECT_FALSE(AdsManager::IsShowBannerRequest);
  AdsManager::ShowBanner();
  EXPECT_FALSE(AdsManager::IsShowBannerRequest);  // nothing at all for them

  AdsManager::UserData().isVIP(false);
  Settle(30);
  ASSERT_EQ(areas.size(), 2u);
  EXPECT_EQ(areas.back(), (std::pair<float, BannerPos>{0.05f, BannerPos::BottomCenter}));
  // The static reference points at an object made for this test, so it is released at the end.
  UIAnimManager::RootRectTransform.reset();
}

TEST_F(BannerTest, AnAdmobBannerRetriesAfter5Then10Then15SecondsWalkingItsUnitsAndThenStops) {
  settings().useBanner = AdMediation::ADMOB;
  settings().ADMOB_Android.bannerIds = {"banner-1", "banner-2"};
  // Both units fail every time, so the retries run until the limit is reached.
  for (const char* unit : {"banner-1", "banner-2"})
    admobSdk().unit(unit).load.Repeat(Outcome::Failure(3, "no fill"));
  Init();
  AdsManager::InitBanner();
  Settle(2);
  ASSERT_EQ(Loads("admob.LoadBanner"), 1);
  std::vector<int> gaps;
  double last = engine::Time::unscaledTime();
  // Each pass waits for one load more than those already seen: with no gaps recorded it waits for
  // the second load, with one recorded for the third. The limit of 60 * 20 steps is meant to
  // outlast the longest gap, so the loop ends when no further retry comes.
  while (
      SettleUntil([&] { return Loads("admob.LoadBanner") > static_cast<int>(gaps.size()) + 1; }, 60 * 20)) {
    // Loads fall on frame boundaries, so the measured time is rounded to whole seconds.
    gaps.push_back(static_cast<int>(std::lround(engine::Time::unscaledTime() - last)));
    last = engine::Time::unscaledTime();
  }
  EXPECT_EQ(gaps, (std::vector<int>{5, 10, 15}));
  // The first load and three retries make four. Walking two units in turn gives banner-1,
  // banner-2, banner-1, banner-2, so the second is tried twice.
  EXPECT_EQ(Loads("admob.LoadBanner", "banner-2"), 2);
  EXPECT_EQ(admob().StatusBanner(), AdEvent::LoadNotAvaiable);
}

TEST_F(BannerTest, AnIronSourceBannerReloadsOnceInTheRunAndOnlyAtTheTopOrTheBottom) {
  settings().useBanner = AdMediation::IRON;
  ironSdk().unit("banner").load.Repeat(Outcome::Failure(3, "no fill"));
  Init();
  AdsManager::InitBanner();
  Settle(5);
  EXPECT_EQ(Loads("ironSource.LoadBanner"), 2);  // the first and its one reload
  // Making the banner again does not give the reload back: the count goes from 2 to 3, not to 4.
  AdsManager::DestroyBanner();
  AdsManager::InitBanner();
  Settle(5);
  EXPECT_EQ(Loads("ironSource.LoadBanner"), 3);  // no reload left for the run
  EXPECT_EQ(iron().StatusBanner(), AdEvent::LoadNotAvaiable);

  settings().bannerPosition = BannerPos::LeftCenter;
  AdsManager::InitBanner();
  Settle(5);
  // At the left edge the count stays at 3 although InitBanner was called. The status still moves
  // to LoadRequest, so that status alone does not prove that the service was asked.
  EXPECT_EQ(Loads("ironSource.LoadBanner"), 3);
  EXPECT_EQ(iron().StatusBanner(), AdEvent::LoadRequest);
}

TEST_F(BannerTest, AnIronSourceBannerMovedIsMadeAgainAtItsNewPlace) {
  settings().useBanner = AdMediation::IRON;
  Init();
  AdsManager::InitBanner();
  ASSERT_TRUE(SettleUntil([&] { return !ironSdk().banners().empty(); }));
  // Setting the position does two things at once: it removes the current banner and stores the new
  // place in the settings. The replacement comes later, with nothing on screen after 1.4 seconds
  // and a banner shortly after that.
  iron().BannerPosition(BannerPos::TopCenter);
  EXPECT_TRUE(ironSdk().banners().empty());
  EXPECT_EQ(settings().bannerPosition, BannerPos::TopCenter);
  StepSeconds(1.4);
  EXPECT_TRUE(ironSdk().banners().empty());
  ASSERT_TRUE(SettleUntil([&] { return !ironSdk().banners().empty(); }, 30));
  // Zero is the top edge, which shows that the new banner took the new position.
  EXPECT_EQ(ironSdk().banners().front().y, 0);
}

TEST_F(BannerTest, TheMaxBannerWithoutAnIdSaysSoAndLoadsNothing) {
  settings().useBanner = AdMediation::MAX;
  settings().adsNetWork = {AdMediation::MAX, AdMediation::ADMOB};
  settings().MAX_Android.bannerUnitId = "";
  Init();
  AdsManager::InitBanner();
  // No frame is stepped between InitBanner and these checks, so the refusal happens inside the
  // call itself.
  EXPECT_TRUE(log().Contains("MAX Banner Id is NULL or EMPTY --> return"));
  EXPECT_FALSE(manager().max->BannerIsInit);
}

TEST_F(BannerTest, AnAdaptiveBottomBannerOnADeviceWithACutOutIsPlacedByTheSafeArea) {
  settings().useBanner = AdMediation::ADMOB;
  // The safe area starts 40 units in and is 680 high, which together make the full 720.
  admobSdk().SetSafeArea(sdk::ads::SafeArea{0, 40, 1280, 680});
  Init();
  AdsManager::InitBanner();
  ASSERT_TRUE(SettleUntil([&] { return !admobSdk().banners().empty(); }));
  const sdk::ads::BannerPresentation strip = admobSdk().banners().front();
  // (half of xMax, yMaxFull): the 40-unit bar below the safe area counts back in.
  EXPECT_EQ(strip.x, 0);
  // A strip 50 units high would give 40 + (680 - 50) = 670 and end at 720, the edge of the whole
  // screen and not of the safe area.
  EXPECT_EQ(strip.y, 40 + (680 - strip.height));
  // A single creation shows that the banner was placed correctly the first time and not made again
  // to move it.
  EXPECT_EQ(services().recorder().Calls("admob.CreateBanner").size(), 1u);
  admobSdk().SetSafeArea(std::nullopt);
}

}  // namespace
}  // namespace Base::Ads
