// The ads settings asset: mediation flags both ways, unit id lists, platform choice, the shipped asset and
// the no-network fallback for a missing or damaged one.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <optional>

#include "ads/AdsSettings.h"
#include "engine/app/Time.h"
#include "engine/log/LogCapture.h"
#include "engine/resources/Resources.h"
#include "tests/ads/AdsFixture.h"
#include "tests/ads/MediationNames.h"
#include "tests/support/TempDir.h"

namespace Base::Ads {
namespace {

using Networks = std::vector<AdMediation>;

// Checks how the ads settings keep a flag value and a list of networks in step, and how they are
// read from their asset file. The flags combine as a sum, with IRON 1, MAX 2 and ADMOB 4, so 5
// means IRON with ADMOB. Reading the flags fills them in from the list when they are still 0, and
// writing them rebuilds the list. The later tests cover loading: Load() gives an empty optional
// for an unusable asset, Instance() keeps one object, and Required() still answers with settings
// that name no network.
TEST(AdsSettingsTest, NewAssetDefaultsToIronBackedByAdmob) {
  AdsSettings settings;
  EXPECT_EQ(settings.flagsNetWork(), static_cast<AdMediation>(5));
  // This holds only after the read above, because the getter is what stores the value.
  EXPECT_EQ(settings._flagsNetWork, 5) << "the derived value is stored";
  EXPECT_EQ(settings.adsNetWork, (Networks{IRON, ADMOB}));
  EXPECT_TRUE(settings.AppsFlyerDevKey.empty()) << "keys come only from the asset file";
}

// The order in the list does not matter, and ADMOB alone gives 4, but IRON or MAX without ADMOB
// gives 0. With all three present the answer is 5, so IRON wins over MAX.
TEST(AdsSettingsTest, StoredZeroIsDerivedFromTheNetworkList) {
  const struct {
    Networks networks;
    std::int32_t flags;
  } cases[] = {
      {{ADMOB, IRON}, 5},      {{MAX, ADMOB}, 6}, {{ADMOB}, 4}, {{IRON}, 0}, {{MAX}, 0}, {{}, 0},
      {{IRON, MAX, ADMOB}, 5},
  };
  for (const auto& c : cases) {
    AdsSettings settings;
    settings.adsNetWork = c.networks;
    EXPECT_EQ(static_cast<std::int32_t>(settings.flagsNetWork()), c.flags) << c.networks.size();
  }
  AdsSettings stored;
  // MAX is stored while the list still names IRON and ADMOB. The stored value wins, and reading it
  // leaves the list alone.
  stored._flagsNetWork = 2;
  EXPECT_EQ(stored.flagsNetWork(), MAX) << "a stored value other than 0 is answered unchanged";
  EXPECT_EQ(stored.adsNetWork, (Networks{IRON, ADMOB}));
}

// Four sums in the table are accepted, 1, 2, 4 and 6, and each logs its line. IRON with MAX (3)
// and all three (7) are refused: the stored value falls to 0, the list is emptied and a line says
// so. Writing 0 clears the list as well, but silently.
TEST(AdsSettingsTest, WritingFlagsRebuildsTheNetworkList) {
  const struct {
    std::int32_t value;
    std::int32_t stored;
    Networks networks;
    bool showIron;
    const char* line;
  } cases[] = {
      {0, 0, {}, false, nullptr},
      {1, 1, {IRON}, true, "Use Mediation: IRON"},
      {2, 2, {MAX}, false, "Use Mediation: MAX"},
      {4, 4, {ADMOB}, false, "Use Mediation: ADMOB"},
      {6, 6, {MAX, ADMOB}, false, "Use Mediation: MAX + ADMOB"},
      {3, 0, {}, false, "NOT SUPPORT"},
      {7, 0, {}, false, "NOT SUPPORT"},
  };
  for (const auto& c : cases) {
    // A new capture for each case keeps the lines of earlier cases out of the exact comparison.
    engine::LogCapture log;
    AdsSettings settings;
    settings.flagsNetWork(static_cast<AdMediation>(c.value));
    EXPECT_EQ(settings._flagsNetWork, c.stored) << c.value;
    EXPECT_EQ(settings.adsNetWork, c.networks) << c.value;
    EXPECT_EQ(settings.showIRON, c.showIron) << c.value;
    if (c.line != nullptr) {
      EXPECT_EQ(log.Texts(), std::vector<std::string>{c.line}) << c.value;
    } else {
      EXPECT_TRUE(log.Texts().empty()) << c.value;
    }
  }
}

TEST(AdsSettingsTest, WritingTheCurrentValueChangesNothing) {
  engine::LogCapture log;
  AdsSettings settings;
  // Writing 5 would rebuild the list as IRON, ADMOB, so the extra MAX shows whether a rebuild took
  // place. Nothing has been stored yet, which means the setter compares with the value derived
  // from this list, also 5, and not with the raw 0.
  settings.adsNetWork = {IRON, ADMOB, MAX};
  settings.flagsNetWork(static_cast<AdMediation>(5));
  EXPECT_EQ(settings.adsNetWork, (Networks{IRON, ADMOB, MAX}));
  EXPECT_FALSE(settings.showIRON);
  EXPECT_TRUE(log.Texts().empty());

  // Going through ADMOB first makes the second write of 5 a real change.
  settings.flagsNetWork(ADMOB);
  settings.flagsNetWork(static_cast<AdMediation>(5));
  EXPECT_EQ(settings.adsNetWork, (Networks{IRON, ADMOB})) << "a real change rebuilds the list";
  EXPECT_TRUE(settings.showIRON);
}

// An empty list answers with no value instead of an empty string, so callers must check before
// using the id. Further ids in a list are not seen through these properties.
TEST(AdsSettingsTest, UnitIdPropertiesAnswerTheFirstIdOrNone) {
  AdUnitId ids;
  ids.interIds = {};
  ids.rewardIds = {"first", "second"};
  EXPECT_FALSE(ids.interId().has_value());
  EXPECT_EQ(ids.rewardId(), "first");
  EXPECT_FALSE(ids.mrecInterId().has_value());
}

// Every record holds the name of the platform it belongs to, so the answer shows which one was
// read. Mac is the mixed case: iOS records for AdMob and MAX, but the Android key for ironSource.
TEST(AdsSettingsTest, ApplePlatformsReadTheIosRecordsButOnlyAnIphoneTheIosIronKey) {
  AdsSettings settings;
  settings.ADMOB_Android.appId = "android";
  settings.ADMOB_iOS.appId = "ios";
  settings.MAX_Android.interUnitId = "android";
  settings.MAX_iOS.interUnitId = "ios";
  settings.ironAndroidAppKey = "android";
  settings.ironIOSAppKey = "ios";
  const struct {
    DevicePlatform platform;
    const char* admobAndMax;
    const char* iron;
  } cases[] = {
      {DevicePlatform::Android, "android", "android"},
      {DevicePlatform::IPhone, "ios", "ios"},
      {DevicePlatform::Mac, "ios", "android"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(settings.AdmobIds(c.platform).appId, c.admobAndMax);
    EXPECT_EQ(settings.MaxIds(c.platform).interUnitId, c.admobAndMax);
    EXPECT_EQ(settings.IronAppKey(c.platform), c.iron);
  }
}

TEST(AdsSettingsTest, ShippedAssetLoadsAndItsLogLineNeverShowsAKeyInFull) {
  engine::LogCapture log;
  AdsSettings* settings = AdsSettings::Instance();
  ASSERT_NE(settings, nullptr);
  // The same address comes back, so changes made through the pointer are seen by later callers.
  EXPECT_EQ(AdsSettings::Instance(), settings) << "loaded once and kept";
  EXPECT_EQ(settings->flagsNetWork(), static_cast<AdMediation>(5));
  EXPECT_EQ(settings->AppsFlyerDevKey, "Vw7tRb2KpXe5NcMz8LqHa3");
  ASSERT_TRUE(settings->ADMOB_Android.interId().has_value());

  const std::string summary = settings->Summary();
  // Each secret must be absent in full and present as three stars followed by its last four
  // characters. A value shorter than four characters would make the substr call throw, so the
  // shipped values have to be at least that long.
  for (const std::string& secret : {settings->AppsFlyerDevKey, settings->ADMOB_Android.appId,
                                    settings->ADMOB_iOS.appId, settings->ironAndroidAppKey}) {
    EXPECT_EQ(summary.find(secret), std::string::npos) << secret;
    EXPECT_NE(summary.find("***" + secret.substr(secret.size() - 4)), std::string::npos) << secret;
  }
}

// The name becomes the suffix of the generated test name, and the fault is a piece of text that
// the single log line must contain.
struct UnusableAsset {
  const char* name;
  const char* content;  // nullptr: no file
  const char* fault;
};

// An assets folder of its own holding the case's ads settings asset.
class UnusableAssetTest : public AdsFixture, public testing::WithParamInterface<UnusableAsset> {
 protected:
  // The folder is filled before the resources are pointed at it. Clearing the cache then matters
  // because an asset read earlier could otherwise be answered from memory.
  UnusableAssetTest() {
    std::filesystem::create_directories(assets_.path() / "settings");
    if (GetParam().content != nullptr)
      std::ofstream(assets_.path() / "settings" / "AdsSettingsAsset.json") << GetParam().content;
    engine::Resources::SetAssetsRoot(assets_.path());
    engine::Resources::ClearCache();
  }
  // This body runs before the members are destroyed, so the old root is back in use before the
  // temporary folder goes away.
  ~UnusableAssetTest() override {
    engine::Resources::SetAssetsRoot(previous_);
    engine::Resources::ClearCache();
  }

 private:
  testing_support::TempDir assets_;
  // Member initialisers run before the constructor body, so this still reads the root that was in
  // force before the change.
  std::filesystem::path previous_ = engine::Resources::AssetsRoot();
};

TEST_P(UnusableAssetTest, LogsOneLineAndLeavesEveryFormatNotAvailableWhileTheGameGoesOn) {
  // The result is declared outside the block so that it outlives the log capture, which ends
  // before the ads start and sees the load alone.
  std::optional<AdsSettings> loaded;
  {
    engine::LogCapture log;
    loaded = AdsSettings::Load();
    ASSERT_EQ(log.Texts().size(), 1u);
    EXPECT_TRUE(log.ContainsFragment("settings/AdsSettingsAsset.json"));
    EXPECT_TRUE(log.ContainsFragment(GetParam().fault));
  }
  ASSERT_FALSE(loaded.has_value());
  // The failed load is followed by the settings that name no network, and every kind of ad is then
  // requested against them.
  settings() = AdsSettings::NoNetworks();
  Init();

  Heard inter, reward, mrecInter;
  AdsManager::ShowInterstitial(inter.callback(), "GameOver", "default", true);
  AdsManager::ShowVideoReward(reward.callback(), "Revive", "default");
  // This format is requested from the AdMob side directly, so the refusal has to come from there
  // and not from the manager.
  admob().ShowMrecInterstitial(mrecInter.callback(), "GameOver", "default", 5);
  AdsManager::InitBanner();
  AdsManager::ShowBanner();
  AdsManager::ShowMrec(BannerPos::BottomCenter, {}, true);
  manager().StartCoroutine(AdsManager::IEShowAdOpen());
  Settle(30);

  EXPECT_TRUE(inter.Has(AdEvent::ShowNotAvailable));
  EXPECT_TRUE(reward.Has(AdEvent::ShowNotAvailable));
  EXPECT_TRUE(mrecInter.Has(AdEvent::ShowNotAvailable));
  EXPECT_FALSE(AdsManager::InterIsReady());
  EXPECT_FALSE(AdsManager::RewardIsReady());
  // Neither service may even be initialised; having no ads on screen alone would not show that.
  EXPECT_FALSE(ironSdk().initialized());
  EXPECT_FALSE(admobSdk().initialized());
  EXPECT_FALSE(admobSdk().showing());
  EXPECT_TRUE(admobSdk().banners().empty());
  EXPECT_TRUE(ironSdk().banners().empty());
  EXPECT_FALSE(AdsManager::FullScreenAdOpen());
  EXPECT_EQ(engine::Time::timeScale(), 1.0f) << "the game is never held for an ad";
}

// The cases fail at different stages: there is no file, the text breaks off in the middle of an
// array, and the JSON is valid but holds a string where a number belongs. The lambda names the
// tests after the cases, which works because the names are purely alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    AdsSettingsTest, UnusableAssetTest,
    testing::Values(
        UnusableAsset{"Missing", nullptr, "is missing"},
        UnusableAsset{"NotJson", R"({"$type":"AdsSettings","adsNetWork":[1,)", "is not valid JSON"},
        UnusableAsset{"WrongFieldType", R"({"$type":"AdsSettings","autoReLoadMax":"3"})", "does not fit"}),
    [](const testing::TestParamInfo<UnusableAsset>& info) { return std::string(info.param.name); });

// A fresh process, so the asset is read for the first time with none there.
TEST(AdsSettingsDeathTest, AFirstUseWithoutTheAssetRunsWithNoNetworksAndLogsOnce) {
  // In this style the child process runs the test binary again from the start, so its statics are
  // fresh. A plain fork would inherit settings that earlier tests had already loaded.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // The settings are asked for three times, yet one line may be logged, so a failed first load
  // must not be tried and reported again. The child leaves through _Exit, and both its exit code
  // and its error output have to match.
  EXPECT_EXIT(
      {
        testing_support::TempDir empty;
        engine::Resources::SetAssetsRoot(empty.path());
        engine::LogCapture log;
        const bool none = AdsSettings::Required().adsNetWork.empty() &&
                          AdsSettings::Required().useBanner == AdMediation::NONE &&
                          AdsSettings::Instance() == nullptr;
        std::fprintf(stderr, "no networks %d, lines %zu\n", none, log.Texts().size());
        std::_Exit(none && log.Texts().size() == 1 ? 0 : 1);
      },
      testing::ExitedWithCode(0), "no networks 1, lines 1");
}

}  // namespace
}  // namespace Base::Ads
