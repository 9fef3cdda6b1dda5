// The game as a player starts it, headless, run until the home screen is up. Presses go through the hit test
// a touch uses.
#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "core/UIAnim.h"
#include "core/UILoading.h"
#include "engine/ui/Button.h"
#include "engine/ui/UiBind.h"
#include "frontend/UIInstance.h"
#include "tests/scenes/GameStartFixture.h"

namespace scenes::menu {

class MenuFixture : public GameStartFixture {
 protected:
  /// A returning player's start through the splash, run until the menu's home screen is shown; the
  /// language panel the game's very first start opens over it is closed as a player would.
  void StartGame() {
    StartToMain();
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
};

}  // namespace scenes::menu
