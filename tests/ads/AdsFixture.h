// An ads manager with its three integrations, a dispatcher and an analytics gateway with analytics ready,
// over the service stand-ins, with the settings and the class-wide state of a fresh run; the settings asset
// is restored afterwards.
#pragma once

#include <string>
#include <vector>

#include "ads/AdsManager.h"
#include "core/MainThreadDispatcher.h"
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

 private:
  AdsSettings saved_;
  AdsManager* manager_ = nullptr;
};

}  // namespace Base::Ads
