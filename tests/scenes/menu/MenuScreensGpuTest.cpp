// Pictures of the menu screens as a player walks through them, written to
// <build>/tests/pictures/menu_*.png for people to look at.
#include <gtest/gtest.h>

#include <string>

#include "ads/AdsManager.h"
#include "core/UIAnim.h"
#include "engine/camera/Camera.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/Png.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBind.h"
#include "frontend/PanelUnlockGuide.h"
#include "frontend/SeasonBtnController.h"
#include "frontend/UIInstance.h"
#include "frontend/UILevelDetailController.h"
#include "frontend/UILevelMissionController.h"
#include "frontend/UIModeRampController.h"
#include "scenes/SceneRegistry.h"
#include "scenes/menu/MenuScreens.h"
#include "sdk/Services.h"
#include "tests/support/RenderFixture.h"

namespace scenes::menu {
namespace {

using Base::Brimwood::UIInstance;

class MenuScreensGpuTest : public testing_support::RenderFixture {
 protected:
  MenuScreensGpuTest() : RenderFixture(1280, 720) {}

  bool Shown(const Base::UIAnim* panel) { return panel && panel->status() == Base::UIAnimStatus::IsShow; }
  /// Presses through the hit test; a press something covers fails here rather than picturing the screen
  /// that covers it.
  void Press(const engine::GameObject& screen, std::string_view path) {
    EXPECT_TRUE(engine::ui::Click(engine::ui::UiBind::Find<engine::ui::Button>(screen, path))) << path;
    StepFrames(2);
  }
  void Press(const engine::Component& screen, std::string_view path) { Press(screen.gameObject(), path); }
  void Picture(engine::CanvasRenderer& interface, const char* name) {
    StepSeconds(1);
    interface.Render();
    ASSERT_TRUE(engine::WritePng(renderer().Capture(*engine::Camera::main()), PicturePath(name)));
  }
};

TEST_F(MenuScreensGpuTest, TheMenuScreensAsAPlayerSeesThem) {
  REQUIRE_PIXELS();
  sdk::Services services{sdk::ServiceSettings{}};
  Base::Ads::AdsManager::ResetForNewRun();
  engine::ui::Canvas::SetScreenSize({1280, 720});
  engine::GameObject& events = engine::CreateGameObject("EventSystem");
  engine::DontDestroyOnLoad(events);
  events.AddComponent<engine::ui::EventSystem>();
  RegisterScenes(engine::SceneManager::Get());
  ASSERT_TRUE(engine::SceneManager::Get().LoadScene("Game"));
  ASSERT_TRUE(
      RunUntil([&] { return UIInstance::instance && Shown(UIInstance::instance->MainMenuUI.get()); }));
  engine::CanvasRenderer interface(renderer());
  UIInstance& registry = *UIInstance::instance;
  // The first start asks for the language over the home screen.
  if (const engine::GameObject* language = world().Find("SelectLanguage")) {
    StepSeconds(1);
    Press(*language, "Panel/BtnClose");
    StepSeconds(1);
  }
  Picture(interface, "menu_home");
  Press(*registry.MainMenuUI, "Buttons/BtnPlay");
  Picture(interface, "menu_select_mode");
  Press(*registry.UISelectMode, "Modes/ModeDodiDere");
  StepSeconds(2);
  Picture(interface, "menu_season");
  ASSERT_FALSE(registry.UIModeRamp->levelBtns.empty());
  Press(*registry.UIModeRamp->levelBtns[0], "");
  ASSERT_TRUE(RunUntil([&] { return Shown(registry.UILevelDetail->UIAnim.get()); }));
  Picture(interface, "menu_level_detail");

  // The season widgets no flow opens yet, as a screen that lays them out would show them: two season
  // cards on the season screen (the first selected), the unlock guide and the mission popup.
  registry.UILevelDetail->Hide();
  StepSeconds(1);
  engine::Transform& screen = registry.UIModeRamp->transform();
  for (int season = 0; season < 2; ++season) {
    engine::GameObject& card = engine::Instantiate(PartTemplate("SeasonBtn"), &screen);
    static_cast<engine::ui::RectTransform&>(card.transform())
        .SetAnchoredPosition({-420.0f + 840 * season, 40});
    card.GetComponent<Base::Brimwood::SeasonBtnController>()->Init(season, registry.UIModeRamp.get());
    if (season == 0) card.GetComponent<Base::Brimwood::SeasonBtnController>()->OnRampSeasonButtonSelected();
  }
  Picture(interface, "menu_season_cards");
  auto* guide =
      screen.parent()->Find("UnlockGuide")->gameObject().GetComponent<Base::Brimwood::PanelUnlockGuide>();
  guide->Init(1, 0);
  guide->GetComponent<Base::UIAnim>()->Show();
  Picture(interface, "menu_unlock_guide");
  guide->GetComponent<Base::UIAnim>()->Hide();
  StepSeconds(1);
  auto* mission = screen.parent()
                      ->Find("LevelMission")
                      ->gameObject()
                      .GetComponent<Base::Brimwood::UILevelMissionController>();
  mission->Show("Finish level in 01:30\nNitro meter: 12.50m\nComplete level without respawn");
  Picture(interface, "menu_level_mission");
}

}  // namespace
}  // namespace scenes::menu
