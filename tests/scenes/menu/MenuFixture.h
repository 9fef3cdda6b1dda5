// The game as a player starts it, headless: the scenes registered, an event system for presses, the
// "Game" scene loaded and run until the home screen is up. Presses go through the hit test a touch uses.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "ads/AdsManager.h"
#include "ads/AdsSettings.h"
#include "core/UIAnim.h"
#include "core/UILoading.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiBind.h"
#include "frontend/UIInstance.h"
#include "scenes/SceneRegistry.h"
#include "tests/data/ForgetDataManager.h"
#include "tests/support/ServicesFixture.h"

namespace scenes::menu {

class MenuFixture : public testing_support::ServicesFixture {
 protected:
  MenuFixture() : adsSettings_(Base::Ads::AdsSettings::Required()) {
    Base::Ads::AdsManager::ResetForNewRun();
    // The data manager outlives scenes; each case starts the game without one, as a fresh install does.
    Base::data_testing::ForgetDataManager();
    engine::GameObject& events = engine::CreateGameObject("EventSystem");
    engine::DontDestroyOnLoad(events);
    events.AddComponent<engine::ui::EventSystem>();
    RegisterScenes(engine::SceneManager::Get());
  }
  ~MenuFixture() override {
    Base::data_testing::ForgetDataManager();
    Base::Ads::AdsSettings::Required() = adsSettings_;
  }

  /// Loads "Game" and runs until the menu's home screen is shown; the language panel a first start opens
  /// over it is closed as a player would.
  void StartGame() {
    ASSERT_TRUE(engine::SceneManager::Get().LoadScene("Game"));
    ASSERT_TRUE(SettleUntil(
        [] { return Base::Brimwood::UIInstance::instance && Shown(Registry().MainMenuUI.get()); }));
    const Base::UIAnim* language = Registry().uiSelectLanguage.get();
    if (language == nullptr || language->status() == Base::UIAnimStatus::IsHide) return;
    ASSERT_TRUE(SettleUntil([language] { return Shown(language); }));
    ASSERT_TRUE(Press(language, "Panel/BtnClose"));
    ASSERT_TRUE(SettleUntil([language] { return !language->gameObject().activeSelf(); }));
  }

  static Base::Brimwood::UIInstance& Registry() { return *Base::Brimwood::UIInstance::instance; }
  static bool Shown(const Base::UIAnim* panel) {
    return panel != nullptr && panel->status() == Base::UIAnimStatus::IsShow;
  }
  static bool OverlayUp() {
    const Base::UILoading* overlay = Base::UILoading::instance.get();
    return overlay != nullptr && overlay->anim && overlay->anim->status() != Base::UIAnimStatus::IsHide;
  }

  /// Presses the button at `path` under `screen`'s object by hit test; answers whether it took the press.
  bool Press(const engine::Component* screen, std::string_view path) {
    if (screen == nullptr) return false;
    const bool taken =
        engine::ui::Click(engine::ui::UiBind::Find<engine::ui::Button>(screen->gameObject(), path));
    Settle(2);
    return taken;
  }

 private:
  Base::Ads::AdsSettings adsSettings_;
};

}  // namespace scenes::menu
