// The game as a process starts it, headless, over the service stand-ins: the scenes registered, an event
// system for presses, no data manager left from an earlier case, and the "Splash" scene, which makes the
// managers, boots the services and opens "Game", whose progress store opens the menu that requests `Main`.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "core/GameState.h"
#include "core/GameStateManager.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/EventSystem.h"
#include "frontend/splash/AdsSplash.h"
#include "frontend/splash/SplashPrefs.h"
#include "scenes/SceneRegistry.h"
#include "sdk/remoteconfig/RemoteSource.h"
#include "tests/data/ForgetDataManager.h"
#include "tests/support/ServicesFixture.h"

namespace scenes {

class GameStartFixture : public testing_support::ServicesFixture {
 protected:
  explicit GameStartFixture(Driver driver = Driver::Player)
      : adsSettings_(Base::Ads::AdsSettings::Required()) {
    Base::Ads::AdsManager::ResetForNewRun();
    // The data manager outlives scenes; each case starts the game without one, as a new process does.
    Base::data_testing::ForgetDataManager();
    engine::GameObject& events = engine::CreateGameObject("EventSystem");
    engine::DontDestroyOnLoad(events);
    events.AddComponent<engine::ui::EventSystem>();
    RegisterScenes(engine::SceneManager::Get(), driver);
  }
  ~GameStartFixture() override {
    Base::Ads::AdsSettings::Required() = adsSettings_;
    Base::Ads::AdsManager::platform = Base::Ads::DevicePlatform::Android;
    Base::data_testing::ForgetDataManager();
  }

  /// Marks the earlier launches: the year confirmed and the start-up interstitials all shown, so the splash
  /// takes its short path.
  static void ReturningPlayer() {
    engine::Prefs::SetInt(std::string(Base::SplashPrefs::kShowBanner), 1);
    engine::Prefs::SetInt(std::string(Base::SplashPrefs::kShowInterstitial), 1);
    ASSERT_TRUE(engine::Prefs::Save());
  }

  /// The remote configuration answers `seconds` for the ad time-out ("timeToWaitOpenAd"), which the splash's
  /// short path waits half of (all of it for a player who never saw an interstitial).
  void RemoteAdTimeOut(double seconds) {
    std::ofstream(dataDir().path() / sdk::remoteconfig::RemoteSource::kDataFolderFile)
        << nlohmann::json{{"timeToWaitOpenAd", seconds}}.dump();
  }

  static bool AtMain() {
    return Base::GameStateManager::instance &&
           Base::GameStateManager::CurrentState() == Base::GameState::Main;
  }
  /// Loads "Splash"; answers the splash once it is built.
  Base::AdsSplash* StartSplash() {
    if (!engine::SceneManager::Get().LoadScene("Splash")) return nullptr;
    Settle(1);
    return world().FindObjectOfType<Base::AdsSplash>();
  }
  /// Runs until the menu requested `Main` or `seconds` of game time have passed; answers whether it did.
  bool RunToMain(double seconds) { return SettleUntil(AtMain, static_cast<int>(seconds * 60)); }
  /// A returning player's start, from the splash to `Main`.
  void StartToMain() {
    ReturningPlayer();
    ASSERT_NE(StartSplash(), nullptr);
    // Data, tracking, AdMob, the remote steps, 0.25 s and half the doubled time-out, the ads manager.
    ASSERT_TRUE(RunToMain(20));
  }

 private:
  Base::Ads::AdsSettings adsSettings_;
};

}  // namespace scenes
