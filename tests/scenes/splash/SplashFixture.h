// The game as a process starts it, headless: the scenes registered, an event system for presses, and the
// "Splash" scene loaded; helpers run it to the menu's `Main` state and read what it left in the
// preferences file.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "core/GameState.h"
#include "core/GameStateManager.h"
#include "engine/app/Time.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "engine/storage/DataFolder.h"
#include "engine/ui/EventSystem.h"
#include "frontend/splash/AdsSplash.h"
#include "scenes/SceneRegistry.h"
#include "services/FirebaseManager.h"
#include "tests/data/ForgetDataManager.h"
#include "tests/support/ServicesFixture.h"

namespace scenes::splash {

class SplashFixture : public testing_support::ServicesFixture {
 protected:
  SplashFixture() : adsSettings_(Base::Ads::AdsSettings::Required()) {
    Base::Ads::AdsManager::ResetForNewRun();
    Base::data_testing::ForgetDataManager();
    engine::GameObject& events = engine::CreateGameObject("EventSystem");
    engine::DontDestroyOnLoad(events);
    events.AddComponent<engine::ui::EventSystem>();
    RegisterScenes(engine::SceneManager::Get());
  }
  ~SplashFixture() override {
    Base::Ads::AdsSettings::Required() = adsSettings_;
    Base::Ads::AdsManager::platform = Base::Ads::DevicePlatform::Android;
    Base::data_testing::ForgetDataManager();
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

  /// An integer of the preferences file as it is on disk now; none when the key was never saved.
  std::optional<int> SavedPref(const std::string& key) const {
    std::ifstream in(engine::DataFolder::Path() / "prefs.json");
    const nlohmann::json file = nlohmann::json::parse(in, nullptr, false);
    if (!file.is_object() || !file.contains(key) || !file[key].is_number_integer()) return std::nullopt;
    return file[key].get<int>();
  }

  /// The unit ids of the start-up formats, as the shipped settings list them.
  static const Base::Ads::AdUnitId& OpenUnits() {
    return Base::Ads::AdsSettings::Required().AdmobIds(Base::Ads::AdsManager::platform);
  }
  /// Calls made for `unit` (loads of full-screen ads and banners).
  int LoadsOf(const std::string& unit) {
    int loads = 0;
    for (const sdk::RecordedCall& call : services().recorder().Calls())
      if (call.arguments.is_object() && call.arguments.value("unit", "") == unit) ++loads;
    return loads;
  }

 private:
  Base::Ads::AdsSettings adsSettings_;
};

}  // namespace scenes::splash
