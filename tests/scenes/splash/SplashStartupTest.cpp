// Start-up through the real splash scene, headless, to the menu's `Main` state: the first launch with the
// year picker beside the medium rectangle and the start-up interstitial, the short path of later launches
// and of players without ads, analytics ready once the menu is reached, and every service failing or never
// answering.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/PurchaseSettings.h"
#include "ads/ReceiptStore.h"
#include "data/profile/DataManager.h"
#include "engine/object/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "frontend/splash/SplashPrefs.h"
#include "frontend/splash/YearPicker.h"
#include "sdk/store/ReceiptSigner.h"
#include "services/FirebaseManager.h"
#include "tests/ads/PurchaseFixture.h"
#include "tests/scenes/splash/SplashFixture.h"

namespace scenes::splash {
namespace {

using Base::AdsSplash;
using Base::SplashPrefs;
using Base::YearPicker;
using sdk::Latency;
using sdk::Outcome;

bool Shown(const engine::Ref<engine::ui::Button>& button) {
  return button && button->gameObject().activeInHierarchy();
}

class SplashStartupTest : public SplashFixture {
 protected:
  /// The medium rectangles on screen.
  std::vector<sdk::ads::BannerPresentation> Rectangles() {
    std::vector<sdk::ads::BannerPresentation> shown;
    for (const auto& banner : services().mobileAds().banners())
      if (banner.format == "Mrec") shown.push_back(banner);
    return shown;
  }
  /// The first launch up to the picker on screen.
  AdsSplash& ToPicker() {
    AdsSplash* splash = StartSplash();
    EXPECT_NE(splash, nullptr);
    // The rectangle shows a quarter of a second after the picker.
    EXPECT_TRUE(SettleUntil([&] { return splash->pickerShown() && !Rectangles().empty(); }, 60 * 30));
    return *splash;
  }
};

TEST_F(SplashStartupTest, FirstLaunchShowsThePickerBesideTheRectangleThenTheStartUpInterstitial) {
  AdsSplash& splash = ToPicker();
  const std::vector<sdk::ads::BannerPresentation> rectangles = Rectangles();
  ASSERT_EQ(rectangles.size(), 1u);
  // Beside the picker, which takes the left of the screen.
  EXPECT_GT(rectangles[0].x,
            services().mobileAds().safeArea().width / sdk::ads::AdNetwork::deviceScale() / 2);

  EXPECT_FALSE(splash.splashScreen->activeSelf());

  // A player born 15 years ago picks the year after the default one and confirms it.
  ASSERT_TRUE(engine::ui::Click(*splash.yearNextButton));
  const int year = YearPicker::CurrentYear() - 15;
  EXPECT_EQ(splash._yearSelected, year);
  EXPECT_EQ(splash.yearSelectContent->text(), std::to_string(year));
  ASSERT_TRUE(SettleUntil([&] { return Shown(splash.yearConfirmButton); }, 60 * 20));
  ASSERT_TRUE(engine::ui::Click(*splash.yearConfirmButton));
  // Saved at once, after the count changed.
  EXPECT_EQ(SavedPref("yearSelected"), year);
  EXPECT_EQ(SavedPref("isShowBanner"), 1);
  EXPECT_EQ(SavedPref("consentIsOn"), 1);

  ASSERT_TRUE(RunToMain(60));
  EXPECT_TRUE(log().Contains("AD SPLASH Interstitial try show IsCanShowAd True"));
  EXPECT_EQ(SavedPref("isShowInterstitial"), 1);
  EXPECT_TRUE(Rectangles().empty());
  // Every status of this path, shown and logged in order.
  const std::vector<std::string> statuses{"Loading please wait...!",
                                          "Data manager initialize...",
                                          "Checking ATT...",
                                          "Admob initialize...",
                                          "Firebase Manager initialize...",
                                          "Firebase manager getting remote config...",
                                          "Checking... resource data...",
                                          "Checking... open world data...",
                                          "Ads manager init...",
                                          "Loading game scene...",
                                          "Active game scene..."};
  std::size_t from = 0;
  const std::vector<std::string> lines = log().Texts();
  for (const std::string& status : statuses) {
    auto at =
        std::find(lines.begin() + static_cast<std::ptrdiff_t>(from), lines.end(), "AD SPLASH " + status);
    ASSERT_NE(at, lines.end()) << status;
    from = static_cast<std::size_t>(at - lines.begin());
  }
}

TEST_F(SplashStartupTest, LaterLaunchTakesTheShortPathWithoutAnyStartUpAd) {
  ReturningPlayer();
  ASSERT_NE(StartSplash(), nullptr);
  // Data, tracking, AdMob, the remote steps, 0.25 s and half of the doubled 8.6 s time-out, the ads manager.
  ASSERT_TRUE(RunToMain(20));
  EXPECT_EQ(LoadsOf(OpenUnits().mrecOpenIds.front()), 0);
  EXPECT_EQ(LoadsOf(OpenUnits().interOpenIds.front()), 0);
  EXPECT_TRUE(log().Contains("AD SPLASH Interstitial try show IsCanShowAd False"));
  EXPECT_FALSE(log().ContainsFragment("DOAutoCloseAndLoadGame"));
}

TEST_F(SplashStartupTest, AnalyticsAreReadyAfterTheStartAndItsEventsReachTheService) {
  StartToMain();
  EXPECT_EQ(Base::FirebaseManager::AnalyticStatus.load(), Base::FirebaseStatus::Initialized);
  EXPECT_FALSE(log().ContainsFragment("[Firebase] NULL"));
  auto sent = [this](const std::string& name) {
    for (const auto& event : services().analytics().Events())
      if (event["name"] == name) return true;
    return false;
  };
  // One the splash sends on its way to the game scene, one sent from the menu.
  EXPECT_TRUE(sent("load_scene_game"));
  Base::FirebaseManager::LogEvent("Menu_Check");
  EXPECT_TRUE(sent("menu_check"));
}

TEST_F(SplashStartupTest, PlayerWhoRemovedAdsSeesNoStartUpAdOnTheFirstLaunch) {
  // The purchase was kept from an earlier install; the load derives the entitlement from it.
  const sdk::store::ReceiptSigner signer = sdk::store::ReceiptSigner::Generate();
  Base::Ads::PurchaseSettings& purchases = *Base::Ads::PurchaseSettings::Instance();
  const Base::Ads::PurchaseSettings saved = purchases;
  purchases.storePublicKey = signer.PublicKeyHex();
  ASSERT_TRUE(Base::Ads::ReceiptStore::Keep(Base::Ads::SignedReceipt(signer, purchases.removeAdsProductId)));

  ASSERT_NE(StartSplash(), nullptr);
  ASSERT_TRUE(RunToMain(20));
  EXPECT_TRUE(Base::DataManager::UserData->isRemovedAds());
  EXPECT_EQ(LoadsOf(OpenUnits().mrecOpenIds.front()), 0);
  EXPECT_EQ(LoadsOf(OpenUnits().interOpenIds.front()), 0);
  EXPECT_EQ(SavedPref("isShowBanner").value_or(0), 0);
  purchases = saved;
}

TEST_F(SplashStartupTest, StartUpInterstitialCapHoldsOnThePickerPathToo) {
  // The one start-up interstitial was shown, but the year was never confirmed: the picker comes again.
  engine::Prefs::SetInt(std::string(SplashPrefs::kShowInterstitial), 1);
  ASSERT_TRUE(engine::Prefs::Save());
  AdsSplash& splash = ToPicker();
  splash.Confirm();
  ASSERT_TRUE(RunToMain(30));
  EXPECT_EQ(LoadsOf(OpenUnits().interOpenIds.front()), 0);
  EXPECT_TRUE(log().Contains("AD SPLASH Interstitial try show IsCanShowAd False"));
  EXPECT_EQ(SavedPref("isShowInterstitial"), 1);
}

TEST_F(SplashStartupTest, EmptyUnitListsMeanNoUnit) {
  Base::Ads::AdsSettings& settings = Base::Ads::AdsSettings::Required();
  settings.ADMOB_Android.mrecOpenIds.clear();
  settings.ADMOB_Android.interOpenIds.clear();
  ASSERT_NE(StartSplash(), nullptr);
  ASSERT_TRUE(RunToMain(60));
  EXPECT_TRUE(log().ContainsFragment("Interstitial start loading with timeOut: 17.2 --> BUILD-IN none"));
  EXPECT_TRUE(log().Contains("AD SPLASH Interstitial try show IsCanShowAd False"));
}

TEST_F(SplashStartupTest, WithoutUsableAdsSettingsTheFirstLaunchReachesTheMenuWithNoAd) {
  Base::Ads::AdsSettings::Required() = Base::Ads::AdsSettings::NoNetworks();
  ASSERT_NE(StartSplash(), nullptr);
  ASSERT_TRUE(RunToMain(60));
  EXPECT_TRUE(log().Contains("AD SPLASH Interstitial try show IsCanShowAd False"));
  EXPECT_TRUE(services().mobileAds().banners().empty());
  EXPECT_FALSE(services().ironSource().initialized());
}

TEST_F(SplashStartupTest, RemoteUnitIdsAreLoggedOnlyRedacted) {
  const std::string remote = "ca-app-pub-9999999999999999/8888888888";
  AdsSplash* splash = StartSplash();
  ASSERT_NE(splash, nullptr);
  ASSERT_TRUE(SettleUntil([] { return Base::DataManager::IsLoaded; }));
  Base::DataManager::GameConfig->adMrecOpenUnitId = remote;
  Base::DataManager::GameConfig->adInterOpenUnitId = remote;
  // The manager's warnings are written in debug mode only.
  if (Base::Ads::AdsManager* manager = Base::Ads::AdsManager::instance.get()) manager->isDebug = true;
  ASSERT_TRUE(RunToMain(60));
  EXPECT_GT(LoadsOf(remote), 0);
  EXPECT_TRUE(log().ContainsFragment("--> REMOTE ***8888"));
  EXPECT_FALSE(log().ContainsFragment(remote));
}

/// One pick of the year picker: how many years ago, and what the picker does with it.
struct Pick {
  int yearsAgo;
  bool accepted;
  const char* line;
  bool olderUsable;
  bool youngerUsable;
};

class SplashYearPickerTest : public SplashStartupTest, public testing::WithParamInterface<Pick> {};

TEST_P(SplashYearPickerTest, PickIsJudgedByAge) {
  const Pick pick = GetParam();
  AdsSplash& splash = ToPicker();
  const int kept = splash._yearSelected;
  const int year = YearPicker::CurrentYear() - pick.yearsAgo;
  splash.ChooseYear(year);
  EXPECT_TRUE(log().Contains(pick.line));
  EXPECT_EQ(splash.tempAge, pick.yearsAgo);
  EXPECT_EQ(splash._yearSelected, pick.accepted ? year : kept);
  EXPECT_EQ(splash.yearPrevButton->interactable(), pick.olderUsable);
  EXPECT_EQ(splash.yearNextButton->interactable(), pick.youngerUsable);
  if (!pick.accepted) {
    EXPECT_FALSE(Shown(splash.yearConfirmButton));
  }
}

INSTANTIATE_TEST_SUITE_P(Ages, SplashYearPickerTest,
                         testing::Values(Pick{10, true, "AD SPLASH Age Select 10", true, true},
                                         Pick{9, true, "AD SPLASH Age Select 9", true, true},
                                         Pick{59, true, "AD SPLASH Age Select 59", true, true},
                                         Pick{8, false, "AD SPLASH Age Select too small 8", true, false},
                                         Pick{60, false, "AD SPLASH Age Select too old 60", false, true}),
                         [](const testing::TestParamInfo<Pick>& info) {
                           return "Age" + std::to_string(info.param.yearsAgo);
                         });

TEST_F(SplashStartupTest, AcceptedAgeOf52IsNeverOfferedTheConfirmAndTheCountdownClosesThePicker) {
  AdsSplash& splash = ToPicker();
  splash.ChooseYear(YearPicker::CurrentYear() - 52);
  // The splash goes with its scene.
  const engine::Ref<AdsSplash> live(splash);
  bool offered = false;
  ASSERT_TRUE(SettleUntil(
      [&] {
        offered = offered || (live && Shown(live->yearConfirmButton));
        return AtMain();
      },
      60 * 60));
  EXPECT_FALSE(offered);
  EXPECT_EQ(SavedPref("isShowBanner").value_or(0), 0);
}

TEST_F(SplashStartupTest, RefusedAgeCanNeverBeConfirmed) {
  AdsSplash& splash = ToPicker();
  splash.ChooseYear(YearPicker::CurrentYear() - 15);
  ASSERT_TRUE(SettleUntil([&] { return Shown(splash.yearConfirmButton); }, 60 * 20));
  // Too young: the confirm goes and does not come back for the rest of the countdown.
  splash.ChooseYear(YearPicker::CurrentYear() - 8);
  EXPECT_FALSE(Shown(splash.yearConfirmButton));
  Settle(60);
  EXPECT_FALSE(Shown(splash.yearConfirmButton));
  // A press that still arrives confirms nothing and leaves the picker up.
  splash.Confirm();
  Settle(2);
  EXPECT_TRUE(splash.pickerShown());
  EXPECT_EQ(SavedPref("isShowBanner").value_or(0), 0);
  EXPECT_FALSE(SavedPref("yearSelected").has_value());
  ASSERT_TRUE(RunToMain(30));
  EXPECT_EQ(SavedPref("isShowBanner").value_or(0), 0);
}

/// How the outside services let the start-up down.
enum class Letdown { Fail, NeverAnswer };

class SplashLetdownTest : public SplashFixture, public testing::WithParamInterface<Letdown> {
 protected:
  Outcome Answer() const {
    return GetParam() == Letdown::Fail ? Outcome::Failure(1, "unavailable")
                                       : Outcome::Success(Latency::Never());
  }
};

TEST_P(SplashLetdownTest, MenuIsStillReachedWithinTheBoundedTime) {
  // The iPhone path asks the tracking prompt too.
  Base::Ads::AdsManager::platform = Base::Ads::DevicePlatform::IPhone;
  const Outcome answer = Answer();
  services().tracking().script("RequestAuthorization").Repeat(answer);
  services().mobileAds().script("Initialize").Repeat(answer);
  services().analytics().script("CheckAndFixDependenciesAsync").Repeat(answer);
  services().remoteConfig().script("FetchAsync").Repeat(answer);
  for (const Base::Ads::AdUnitId* ids :
       {&OpenUnits(), &Base::Ads::AdsSettings::Required().AdmobIds(Base::Ads::DevicePlatform::Android)}) {
    for (const auto* list : {&ids->mrecOpenIds, &ids->interOpenIds, &ids->bannerIds, &ids->interIds})
      for (const std::string& unit : *list) services().mobileAds().unit(unit).load.Repeat(answer);
  }
  ASSERT_NE(StartSplash(), nullptr);
  // The bound: tracking 5 s, AdMob 2.5 s, the remote steps 2.5 s each, three rectangle and three
  // interstitial tiers of the doubled 8.6 s time-out with their 0.25 s pauses, and the ads manager's 12 s.
  constexpr double kBound = 0.2 + 5 + 2.5 + 3 * 2.5 + 2.5 + 6 * (17.2 + 0.25) + 12 + 2;
  ASSERT_TRUE(RunToMain(kBound)) << "still at " << engine::Time::time() << " s";
  EXPECT_EQ(SavedPref("isShowInterstitial").value_or(0), 0);
}

INSTANTIATE_TEST_SUITE_P(Services, SplashLetdownTest, testing::Values(Letdown::Fail, Letdown::NeverAnswer),
                         [](const testing::TestParamInfo<Letdown>& info) {
                           return info.param == Letdown::Fail ? "Failing" : "NeverAnswering";
                         });

}  // namespace
}  // namespace scenes::splash
