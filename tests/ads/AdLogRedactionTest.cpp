// Unit ids and keys reach the log only redacted, whatever the banner, rectangle, app-open and start-up
// loads log on success or failure, with verbose logging on.
#include <gtest/gtest.h>

#include "ads/AdmobInterstitial.h"
#include "tests/ads/AdsFixture.h"

namespace Base::Ads {
namespace {

using sdk::Outcome;

class AdLogRedactionTest : public AdsFixture {};

TEST_F(AdLogRedactionTest, NoIdentifierIsLoggedInFull) {
  const std::vector<std::string> ids{"ca-app-pub-1111111111111111/2222222222",
                                     "ca-app-pub-3333333333333333/4444444444",
                                     "ca-app-pub-5555555555555555/6666666666",
                                     "ca-app-pub-7777777777777777/8888888888",
                                     "max-banner-9999999999",
                                     "max-mrec-0000000000",
                                     "iron-key-1212121212"};
  settings().ADMOB_Android.bannerIds = {ids[0]};
  settings().ADMOB_Android.mrecIds = {ids[1]};
  settings().ADMOB_Android.mrecInterIds = {ids[1]};
  settings().ADMOB_Android.appOpenIds = {ids[2]};
  settings().ironAndroidAppKey = ids[6];
  for (const std::string& id : {ids[0], ids[1], ids[2], ids[3]})
    admobSdk().unit(id).load.Queue(Outcome::Failure(3, "no fill"));  // the first load of each fails

  Init();
  manager().isDebug = true;  // verbose from here (its Start set it from the debug mode)
  for (AdMediation network : {AdMediation::ADMOB, AdMediation::IRON}) {
    settings().useBanner = network;
    AdsManager::InitBanner();
    Settle(10);
    AdsManager::DestroyBanner();
  }
  for (int attempt = 0; attempt < 2; ++attempt) {
    AdsManager::ShowMrec(BannerPos::LeftCenter, {}, true);
    Settle(10);
    AdsManager::HideMrec(true);
    admob().InitMrecInter();
    Settle(10);
    admob().StartCoroutine(admob().IEShowAppOpen({}, "app_open", "default"));
    Settle(60 * 10);
  }
  auto& splash = engine::CreateGameObject("Splash").AddComponent<AdmobInterstitial>();
  splash.StartCoroutine(splash.LoadAd({}, ids[3], "ftue_open", "ftue_open_high", 5));
  Settle(10);
  MaxHelper& max = *manager().max;
  max.bannerId = ids[4];
  max.mrecUnitId = ids[5];
  max.BannerInit();
  max.MrecShow();
  Settle(2);

  ASSERT_TRUE(log().ContainsFragment("***2222"));  // the ids were logged, redacted
  for (const engine::LogLine& line : log().Lines())
    for (const std::string& id : ids) EXPECT_EQ(line.text.find(id), std::string::npos) << line.text;
}

}  // namespace
}  // namespace Base::Ads
