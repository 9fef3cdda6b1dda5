// Medium rectangles: the AdMob rectangle's unit walk, its bounded load, the screens' ShowMrec / HideMrec
// with the small banner, and the MAX rectangle that is never available.
#include "ads/AdmobMrec.h"

#include <gtest/gtest.h>

#include "engine/app/Time.h"
#include "tests/ads/AdsFixture.h"

namespace Base::Ads {
namespace {

using sdk::Latency;
using sdk::Outcome;

// Load() goes to the rectangle directly, while the later tests go through AdsManager, which also
// keeps the request flags for the rectangle and the small banner.
class MrecTest : public AdsFixture {
 protected:
  AdmobMrec& mrec() { return *admob().mRec; }

  // Lists the units in the order they were requested. Calls add up over a whole test, so a list
  // with one entry also proves that no second load took place.
  std::vector<std::string> LoadedUnits() {
    std::vector<std::string> units;
    for (const auto& call : services().recorder().Calls("admob.LoadBanner"))
      units.push_back(call.arguments["unit"]);
    return units;
  }

  /// Loads the rectangle; answers what its caller heard.
  std::vector<AdEvent> Load(float timeOut = 5) {
    // Shared with the callback, because after a time-out an answer could still come once Load()
    // has returned; the list then outlives this call.
    auto heard = std::make_shared<std::vector<AdEvent>>();
    mrec().StartCoroutine(mrec().IELoadAd([heard](const auto&, AdEvent event) { heard->push_back(event); },
                                          "", "default", "default", timeOut));
    // Ten seconds at 60 frames a second, longer than the time-outs used here. If nothing is heard
    // the list stays empty, and the caller's comparison fails.
    SettleUntil([&] { return !heard->empty(); }, 60 * 10);
    return *heard;
  }
};

TEST_F(MrecTest, ALoadFailureMakesTheNextLoadTryTheNextUnitOfItsList) {
  admobSdk().unit("mrec-1").load.Repeat(Outcome::Failure(3, "no fill"));
  mrec().InitAd({"mrec-1", "mrec-2"});
  // One load tries one unit. The failure of mrec-1 is reported to this caller and only moves the
  // list on, so mrec-2 is requested by the next Load().
  EXPECT_EQ(Load(), std::vector<AdEvent>{AdEvent::LoadNotAvaiable});
  EXPECT_EQ(Load(), std::vector<AdEvent>{AdEvent::LoadAvaiable});
  EXPECT_EQ(LoadedUnits(), (std::vector<std::string>{"mrec-1", "mrec-2"}));
  EXPECT_TRUE(mrec().isCanShowAd());
}

TEST_F(MrecTest, AnEmptyUnitListMeansNoUnitAndNothingIsLoaded) {
  mrec().InitAd({});
  EXPECT_EQ(Load(), std::vector<AdEvent>{AdEvent::LoadNotAvaiable});
  EXPECT_TRUE(LoadedUnits().empty());
  EXPECT_TRUE(log().ContainsFragment("load FAILED: UnitId NULL or Empty --> RETURN!!!"));
}

TEST_F(MrecTest, ALoadThatNeverAnswersEndsAtItsTimeOutEvenWithTheGamePaused) {
  admobSdk().unit("mrec-a").load.Repeat(Outcome::Success(Latency::Never()));
  mrec().InitAd({"mrec-a"});
  // With the scale at 0, scaled time stands still. The load can end only if its time-out counts
  // unscaled time, which is also the clock measured below.
  engine::Time::SetTimeScale(0);
  const double started = engine::Time::unscaledTime();
  EXPECT_EQ(Load(2), std::vector<AdEvent>{AdEvent::LoadTimeOut});
  EXPECT_NEAR(engine::Time::unscaledTime() - started, 2, 0.1);
  EXPECT_EQ(mrec().status(), AdEvent::LoadTimeOut);
  engine::Time::SetTimeScale(1);
}

TEST_F(MrecTest, TheScreensRectangleShowsAtItsPlaceInsteadOfTheSmallBannerAndHidesAgain) {
  settings().useBanner = AdMediation::ADMOB;
  AdsManager::ShowMrec(BannerPos::LeftCenter, {}, true);
  // The two flags record what the screens asked for and change at once, before the rectangle has
  // been loaded.
  EXPECT_FALSE(AdsManager::IsShowBannerRequest);
  EXPECT_TRUE(AdsManager::IsShowBannerRectangleRequest);
  ASSERT_TRUE(SettleUntil([&] { return !admobSdk().banners().empty(); }));
  const sdk::ads::BannerPresentation shown = admobSdk().banners().front();
  EXPECT_EQ(shown.format, "Mrec");
  EXPECT_EQ(shown.x, 0);  // at the left edge, half-way down
  // Centred on a screen 720 high with a rectangle 250 high: (720 - 250) / 2 = 235 from the top.
  EXPECT_EQ(shown.y, (720 - 250) / 2);
  AdsManager::HideMrec(false);
  EXPECT_FALSE(AdsManager::IsShowBannerRectangleRequest);
  EXPECT_TRUE(admobSdk().banners().empty());
  // The offset counts upwards while the presented position counts downwards from the top edge, so
  // -32 ends up as y = 32.
  AdsManager::ShowMrec(BannerPos::TopCenter, {0, -32}, false);  // loaded already: shown at once
  ASSERT_EQ(admobSdk().banners().size(), 1u);
  EXPECT_EQ(admobSdk().banners().front().y, 32);
  // A single load served both shows: hiding the rectangle keeps what was loaded.
  EXPECT_EQ(LoadedUnits(), std::vector<std::string>{"mrec-a"});
}

TEST_F(MrecTest, AVipPlayerGetsNoRectangle) {
  AdsManager::UserData().isVIP(true);
  AdsManager::ShowMrec(BannerPos::LeftCenter, {}, true);
  Settle(10);
  EXPECT_FALSE(AdsManager::IsShowBannerRectangleRequest);
  // For a VIP the request stops before it trades the small banner for the rectangle, so this flag
  // stays set, unlike in the test above.
  EXPECT_TRUE(AdsManager::IsShowBannerRequest);
  EXPECT_TRUE(LoadedUnits().empty());
}

TEST_F(MrecTest, TheMaxRectangleIsRequestedAndNeverAvailable) {
  struct Case {
    const char* name;
    std::string unit;
    std::vector<AdEvent> first;
    std::vector<AdEvent> second;
  };
  const std::vector<AdEvent> requested{AdEvent::LoadRequest, AdEvent::ShowRequest, AdEvent::ShowNotAvailable};
  const std::vector<AdEvent> withoutId{AdEvent::ShowRequest, AdEvent::ShowNotAvailable};
  for (const Case& c : {Case{"configured id", "max-mrec", requested, requested},
                        Case{"empty id", "", withoutId, withoutId}}) {
    SCOPED_TRACE(c.name);
    log().Clear();
    MaxHelper& max = *manager().max;
    max.mrecUnitId = c.unit;
    // All rows use the same MaxHelper, so its status and its initialised mark are put back;
    // otherwise the second row would not start as a first request.
    max.rectangle.status = AdEvent::None;
    max.MRecIsInit = false;
    settings().useMRec = AdMediation::MAX;
    std::vector<AdEvent> heard;
    // Declared after `heard`, so at the end of the row it is destroyed first and the handler never
    // writes to a list that is gone.
    engine::ScopedConnection states = AdsManager::OnStateChanged.Add(
        [&](AdType type, AdEvent event, const std::string&, const std::string&) {
          if (type == AdType::Mrec) heard.push_back(event);
        });
    AdsManager::ShowMrec(BannerPos::LeftCenter, {}, false);
    Settle(2);
    EXPECT_EQ(heard, c.first);
    // Emptied so the second request is judged alone. It must go through the same events as the
    // first, which shows that no earlier attempt left a rectangle ready.
    heard.clear();
    AdsManager::ShowMrec(BannerPos::LeftCenter, {}, false);
    Settle(2);
    EXPECT_EQ(heard, c.second);
    // Checks both directions: the line has to appear for the empty id and must be absent for the
    // configured one.
    EXPECT_EQ(log().ContainsFragment("MRec Id is NULL or EMPTY"), c.unit.empty());
  }
}

}  // namespace
}  // namespace Base::Ads
