// An ads manager with its three integrations, a dispatcher and an analytics gateway with analytics ready,
// over the service stand-ins, with the settings and the class-wide state of a fresh run; the settings asset
// is restored afterwards.
#pragma once

#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "core/MainThreadDispatcher.h"
#include "engine/app/Time.h"
#include "engine/object/World.h"
#include "services/FirebaseManager.h"
#include "tests/support/ServicesFixture.h"

namespace Base::Ads {

struct Heard {
  std::vector<std::pair<AdEvent, AdType>> events;
  AdCallback callback() {
    return [this](AdEvent e, AdType t) { events.emplace_back(e, t); };
  }
  bool Has(AdEvent e) const {
    for (auto& [event, _] : events)
      if (event == e) return true;
    return false;
  }
};

class AdsFixture : public testing_support::ServicesFixture {
 protected:
  AdsFixture() : saved_(AdsSettings::Required()) {
    AdsManager::ResetForNewRun();
    AdsManager::reporter.reset();
    auto& d = engine::CreateGameObject("Dispatcher").AddComponent<MainThreadDispatcher>();
    d.dontDestroyOnLoad = true;
    engine::CreateGameObject("FirebaseManager").AddComponent<FirebaseManager>();
    FirebaseManager::AnalyticStatus = FirebaseStatus::Initialized;
    auto& object = engine::CreateGameObject("AdsManager");
    object.AddComponent<IronHelper>();
    object.AddComponent<MaxHelper>();
    object.AddComponent<AdmobHelper>();
    manager_ = &object.AddComponent<AdsManager>();
    settings().adsNetWork = {AdMediation::IRON, AdMediation::ADMOB};
    settings().ADMOB_Android.interIds = {"inter-a"};
    settings().ADMOB_Android.rewardIds = {"reward-a"};
    settings().ADMOB_Android.rewardInterIds = {"rinter-a"};
    settings().ADMOB_Android.bannerIds = {"banner-a"};
    settings().ADMOB_Android.mrecIds = {"mrec-a"};
    settings().ADMOB_Android.mrecInterIds = {"minter-a"};
    settings().ADMOB_Android.appOpenIds = {"open-a"};
    settings().useAdmobTestAdUnitId = false;
  }
  ~AdsFixture() override {
    AdsSettings::Required() = saved_;
    AdsManager::reporter.reset();
  }

  AdsSettings& settings() { return AdsSettings::Required(); }
  AdsManager& manager() { return *manager_; }
  IronHelper& iron() { return *manager_->iron; }
  AdmobHelper& admob() { return *manager_->admob; }
  sdk::ads::IronSource& ironSdk() { return services().ironSource(); }
  sdk::ads::MobileAds& admobSdk() { return services().mobileAds(); }

  /// Starts the networks and lets their first loads finish.
  void Init() {
    StepFrames(1);
    manager().StartCoroutine(AdsManager::DOInit(false));
    Settle(150);
  }

  /// Destroys the ads manager's object while an ironSource rewarded video and an AdMob interstitial are
  /// on screen; their remaining events (paid impression, close, then the reward) come as `delivery` says
  /// once the object's memory is gone. None reaches a caller, the game runs again and the ironSource SDK
  /// keeps no listener of the gone integration.
  void DestroyTheManagerWhileAdsPlay(sdk::Delivery delivery) {
    Init();
    admob().InterInit();
    Settle(10);
    ASSERT_TRUE(iron().RewardIsReady());
    ASSERT_TRUE(admob().InterIsReady());
    auto& video = ironSdk().unit("rewardedVideo");
    video.rewardAfterClose = true;
    for (sdk::ads::AdUnitScript* unit : {&video, &admobSdk().unit("inter-a")})
      unit->show.SetDelivery(delivery).Repeat(sdk::Outcome::Success(sdk::Latency::UnscaledSeconds(2)));
    Heard reward, inter;
    iron().ShowVideoRewarded(reward.callback(), "Revive", "default");
    admob().ShowInterstitial(inter.callback(), "GameOver", "default");
    ASSERT_TRUE(SettleUntil([&] { return ironSdk().showing() && admobSdk().showing(); }));
    Settle(2);  // the opens reach the integrations
    const auto rewardHeard = reward.events;
    const auto interHeard = inter.events;

    engine::Destroy(manager().gameObject());
    Settle(1);  // the object's memory goes at the end of the frame
    ASSERT_FALSE(AdsManager::instance);
    ASSERT_TRUE(SettleUntil([&] { return !ironSdk().showing() && !admobSdk().showing(); }));
    Settle(10);

    EXPECT_EQ(reward.events, rewardHeard);
    EXPECT_EQ(inter.events, interHeard);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FALSE(ironSdk().rewardedVideo.closed);
    EXPECT_FALSE(ironSdk().interstitial.closed);
  }

 private:
  AdsSettings saved_;
  AdsManager* manager_ = nullptr;
};

}  // namespace Base::Ads
