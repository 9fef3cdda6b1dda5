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
#include "engine/ui/UiBind.h"
#include "frontend/UIInstance.h"
#include "frontend/UILevelDetailController.h"
#include "frontend/UIModeRampController.h"
#include "scenes/SceneRegistry.h"
#include "sdk/Services.h"
#include "tests/support/RenderFixture.h"

namespace scenes::menu {
namespace {

using Base::Brimwood::UIInstance;

class MenuScreensGpuTest : public testing_support::RenderFixture {
 protected:
  MenuScreensGpuTest() : RenderFixture(1280, 720) {}

  bool Shown(const Base::UIAnim* panel) { return panel && panel->status() == Base::UIAnimStatus::IsShow; }
  void Press(const engine::Component& screen, std::string_view path) {
    engine::ui::Click(engine::ui::UiBind::Find<engine::ui::Button>(screen.gameObject(), path));
    StepFrames(2);
  }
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
  Picture(interface, "menu_home");
  Press(*registry.MainMenuUI, "Buttons/BtnPlay");
  Picture(interface, "menu_select_mode");
  Press(*registry.UISelectMode, "Modes/ModeDodiDere");
  StepSeconds(2);
  Picture(interface, "menu_season");
  Press(*registry.UIModeRamp->levelBtns[0], "");
  ASSERT_TRUE(RunUntil([&] { return Shown(registry.UILevelDetail->UIAnim.get()); }));
  Picture(interface, "menu_level_detail");
}

}  // namespace
}  // namespace scenes::menu
