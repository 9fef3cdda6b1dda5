// With no usable ads settings no ad is loaded at all, whatever unit reaches an ad object: one given by
// the remote configuration, or the published test units the ads debug panel switches to.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ads/AdmobInterstitial.h"
#include "ads/AdmobMrec.h"
#include "tests/ads/AdsFixture.h"

namespace Base::Ads {
namespace {

class NoNetworksTest : public AdsFixture {
 protected:
  NoNetworksTest() { settings() = AdsSettings::NoNetworks(); }

  /// Calls the stand-ins recorded with a unit (loads of full-screen ads and banners).
  int UnitCalls() {
    int calls = 0;
    for (const sdk::RecordedCall& call : services().recorder().Calls())
      if (call.arguments.is_object() && call.arguments.contains("unit")) ++calls;
    return calls;
  }
};

TEST_F(NoNetworksTest, AdObjectsGivenAUnitLoadNothingAndAnswerNotAvailable) {
  auto& object = engine::CreateGameObject("Splash");
  auto& mrec = object.AddComponent<AdmobMrec>();
  auto& inter = object.AddComponent<AdmobInterstitial>();
  auto heard = std::make_shared<std::vector<AdEvent>>();
  mrec.InitAd({});
  mrec.StartCoroutine(mrec.IELoadAd([heard](const auto&, AdEvent event) { heard->push_back(event); },
                                    "ca-app-pub-1/remote-mrec", "ftue_open", "ftue_open_high", 5));
  inter.StartCoroutine(inter.LoadAd([heard](AdEvent event, AdType) { heard->push_back(event); },
                                    "ca-app-pub-1/remote-inter", "ftue_open", "ftue_open_high", 5));
  ASSERT_TRUE(SettleUntil([&] { return heard->size() == 2; }));
  EXPECT_EQ(*heard, (std::vector<AdEvent>{AdEvent::LoadNotAvaiable, AdEvent::LoadNotAvaiable}));
  EXPECT_EQ(UnitCalls(), 0);
  EXPECT_EQ(mrec.status(), AdEvent::None);
  EXPECT_EQ(inter.status(), AdEvent::None);
}

TEST_F(NoNetworksTest, TheScreensRectangleOnTestUnitsLoadsNothing) {
  settings().useAdmobTestAdUnitId = true;  // the debug panel's "AdUseTest"
  Init();
  AdsManager::ShowMrec(BannerPos::LeftCenter, {}, false);
  Settle(60);
  EXPECT_EQ(UnitCalls(), 0);
  EXPECT_TRUE(admobSdk().banners().empty());
}

}  // namespace
}  // namespace Base::Ads
