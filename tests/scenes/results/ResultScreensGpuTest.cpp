// Pictures of the result, revive, pause, settings, rating, language and remove-ads screens over a ramp
// level, in the four languages, written to <build>/tests/pictures/results_<screen>_<language>.png for
// people to look at (text in its box, nothing overlapping, buttons that read as buttons).
#include <gtest/gtest.h>

#include <string>

#include "ads/AdsManager.h"
#include "core/GameStateManager.h"
#include "core/UIAnim.h"
#include "data/progress/UserDataManager.h"
#include "engine/camera/Camera.h"
#include "engine/localization/Localization.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/Png.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "frontend/LevelStart.h"
#include "frontend/UIBonusJumpMode.h"
#include "frontend/UIBonusReward.h"
#include "frontend/UIInstance.h"
#include "frontend/UIReviveController.h"
#include "frontend/UIReviveJumpModeController.h"
#include "gameplay/missions/MissionProgressController.h"
#include "gameplay/missions/SubMissionsProgressController.h"
#include "gameplay/ramp/RampGameManager.h"
#include "scenes/SceneRegistry.h"
#include "sdk/Services.h"
#include "tests/support/RenderFixture.h"

namespace scenes::results {
namespace {

using namespace Base::Brimwood;
using Base::UIAnim;

// One long test loads the game and a ramp level, gives the run fixed results, and then photographs
// each screen in turn for every language. Picture waits for a panel, renders the interface and
// writes the PNG; Close then hides the panel so it cannot appear in the next shot. The same run
// and registry serve all the pictures, so the order of show, picture and close matters. Nothing
// compares the images: the test fails only when a step such as loading, showing or writing fails.
class ResultScreensGpuTest : public testing_support::RenderFixture {
 protected:
  ResultScreensGpuTest() : RenderFixture(1280, 720) {}
  ~ResultScreensGpuTest() override { engine::Localization::SetLanguage("en"); }

  // Accepts null, because the menu panel is asked for while the scene may still be filling its
  // references.
  static bool Shown(const UIAnim* panel) { return panel && panel->status() == Base::UIAnimStatus::IsShow; }
  // The extra 0.6 seconds let the panel go on past the moment its status changes. Render has to
  // come before Capture, which reads the result. A failed ASSERT leaves just this helper, so the
  // test goes on with the next screen.
  void Picture(engine::CanvasRenderer& interface, const UIAnim& panel, const std::string& name) {
    ASSERT_TRUE(RunUntil([&] { return Shown(&panel); }));
    StepSeconds(0.6);
    interface.Render();
    ASSERT_TRUE(engine::WritePng(renderer().Capture(*engine::Camera::main()), PicturePath(name)));
  }
  void Close(UIAnim& panel) {
    panel.Hide();
    RunUntil([&] { return !panel.gameObject().activeSelf(); });
  }
};

TEST_F(ResultScreensGpuTest, EveryResultScreenInEveryLanguage) {
  REQUIRE_PIXELS();
  sdk::Services services{sdk::ServiceSettings{}};
  Base::Ads::AdsManager::ResetForNewRun();
  // This fixture does not derive from ResultFixture, so it has to mark the first start as done
  // itself, or the language popup would open over the pictures.
  engine::Prefs::SetInt("FIRST_TIME_LOCALIZATION", 1);
  // Matches the 1280 by 720 given to the render fixture, so the layout fills the picture.
  engine::ui::Canvas::SetScreenSize({1280, 720});
  engine::GameObject& events = engine::CreateGameObject("EventSystem");
  // Keeps the event system alive through the scene loads that follow.
  engine::DontDestroyOnLoad(events);
  events.AddComponent<engine::ui::EventSystem>();
  RegisterScenes(engine::SceneManager::Get());
  ASSERT_TRUE(engine::SceneManager::Get().LoadScene("Game"));
  ASSERT_TRUE(RunUntil([] { return UIInstance::instance && Shown(UIInstance::instance->MainMenuUI.get()); }));
  UIInstance& registry = *UIInstance::instance;
  LoadLevel({"RampGamePlay", "SS0_LV0", ModeData::ModeType::DodiDere}, {registry.MainMenuUI.get()});
  ASSERT_TRUE(
      RunUntil([] { return Base::GameStateManager::CurrentState() == Base::GameState::Play; }, 60 * 30));
  StepSeconds(1);
  // A run two stars in, with a nitro and an air-time measure.
  RampGameManager& session = *RampGameManager::Current();
  // The results are set by hand so that the screens have known content, whatever the car has done
  // by now.
  session.IsMainMissionStarted(true);
  session.levelReward = 2000;
  session.starMainMission = 2;
  session.UpdateSubMissionsProgress(SubMissionGameData::ESubMissionType::NitroMeter, 12.7f);
  session.UpdateSubMissionsProgress(SubMissionGameData::ESubMissionType::AirTime, 3.2f);
  const auto& thresholds = session.GetLevelData()->mainMission.missionValue;
  // Places the progress halfway between the first two thresholds: with 10 and 20 it would be 15.
  session.mainMissionProgressController->currentProgress = (thresholds[0] + thresholds[1]) / 2;
  StepSeconds(3);  // the event widgets go

  engine::CanvasRenderer interface(renderer());
  for (const char* language : {"en", "fr", "ja", "es"}) {
    SCOPED_TRACE(language);
    ASSERT_TRUE(engine::Localization::SetLanguage(language));
    const std::string suffix = std::string("_") + language;
    registry.UILevelCompleteRampMode->Show();
    Picture(interface, *registry.UILevelCompleteRampMode, "results_level_complete" + suffix);
    Close(*registry.UILevelCompleteRampMode);
    // The list needs a single element type, so both screens are cast to their common base.
    for (UIBonusBase* bonus : {static_cast<UIBonusBase*>(registry.UIBonusReward.get()),
                               static_cast<UIBonusBase*>(registry.UIBonusJumpMode.get())}) {
      bonus->Init(2015);
      bonus->Show();
      // The buttons on the bonus screen appear 1.5 seconds after it opens, so 1.6 gets them into
      // the picture.
      StepSeconds(1.6);
      Picture(interface, *bonus->UIAnim,
              std::string(bonus == registry.UIBonusReward.get() ? "results_bonus" : "results_bonus_jump") +
                  suffix);
      Close(*bonus->UIAnim);
    }
    // Each entry holds a pointer to a registry member, so the table names the slot and the panel
    // is looked up only when its turn comes.
    struct Panel {
      engine::Ref<UIAnim> UIInstance::*slot;
      const char* name;
    };
    const Panel panels[] = {
        {&UIInstance::UILevelCompleteJumpMode, "results_jump_success"},
        {&UIInstance::UILevelOverJumpMode, "results_jump_fail"},
        {&UIInstance::uiLevelFail, "results_level_fail"},
        {&UIInstance::uiPauseRamp, "results_pause_ramp"},
        {&UIInstance::uiPauseJump, "results_pause"},
        {&UIInstance::uiSetting, "results_settings"},
        {&UIInstance::UIRate, "results_rate"},
        {&UIInstance::uiSelectLanguage, "results_language"},
        {&UIInstance::UIRemoveAds, "results_remove_ads"},
    };
    for (const Panel& panel : panels) {
      UIAnim& anim = *(registry.*panel.slot);
      anim.Show();
      Picture(interface, anim, panel.name + suffix);
      Close(anim);
    }
    // Show goes to the controller, while the picture and the closing use the panel it owns. The
    // revive offer counts down from 5 once shown, so it is photographed straight away.
    registry.uiReviveRamp->Show();
    Picture(interface, *registry.uiReviveRamp->uiAnim, "results_revive" + suffix);
    Close(*registry.uiReviveRamp->uiAnim);
    registry.uiReviveJump->Show();
    Picture(interface, *registry.uiReviveJump->uiAnim, "results_revive_jump" + suffix);
    Close(*registry.uiReviveJump->uiAnim);
  }
}

}  // namespace
}  // namespace scenes::results
