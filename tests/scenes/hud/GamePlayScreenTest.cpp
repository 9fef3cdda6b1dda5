// The gameplay screen as scene assembly builds it from its layouts: every field bound, every label
// localised and the get-out label clear of its button's edges, the on-screen buttons feeding the same driving
// input as the keys, the city's coin count.
#include "scenes/hud/GamePlayScreen.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>

#include "core/GameStateManager.h"
#include "data/progress/UserDataManager.h"

#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/localization/Localization.h"
#include "engine/localization/LocalizedText.h"
#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputModule.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBind.h"
#include "frontend/garage/UICoinsController.h"
#include "gameplay/camera/BrainCameraController.h"
#include "gameplay/hud/UIGamePlayManager.h"
#include "gameplay/missions/EventsShowerController.h"
#include "gameplay/missions/MissionProgressController.h"
#include "gameplay/ramp/UIRampGamePlayManager.h"
#include "gameplay/spcity/UISPCityGamePlayManager.h"
#include "tests/support/SystemFixture.h"

namespace scenes {
namespace {

using namespace Base::Brimwood;

// Builds the gameplay screens through the scene's own builders and checks them from outside,
// finding widgets by their path in the layout and pressing the driving controls with an injected
// pointer. The event system and input module are created first, so a pointer press has a route to
// the widgets of whichever screen a case builds. A case builds its screen, steps at least one
// frame, and only then reads or presses anything. Language and the store's scene loader are static
// state shared between cases, which the destructor puts back.
class GamePlayScreenTest : public testing_support::SystemFixture<engine::InputSystem> {
 protected:
  GamePlayScreenTest() {
    // The window build's pointer path: the input system's first touch reaches the widgets.
    engine::GameObject& events = engine::CreateGameObject("EventSystem");
    events.AddComponent<engine::ui::EventSystem>();
    events.AddComponent<engine::ui::InputModule>();
  }
  // The label cases leave the last language of their list, Spanish, selected, and the coin case
  // installs its own scene loader. Without this reset both would carry over into whatever test
  // runs next in the process.
  ~GamePlayScreenTest() override {
    engine::Localization::SetLanguage("en");
    UserDataManager::loadScene = nullptr;
  }

  /// Holds the button at `path` down for a frame, then lets go.
  void Press(const engine::GameObject& root, const std::string& path,
             const std::function<void()>& whileHeld) {
    // The press is aimed at the middle of the button's world rectangle, so it tests the button's
    // real position on screen as well as its handler.
    const auto& rect = engine::ui::UiBind::Find<engine::ui::RectTransform>(root, path);
    const engine::Vector2 centre = rect.worldRect().center();
    system().InjectPointer(centre, true);
    // The pointer stays down over two frames so that the press can pass through the input system
    // and the input module before `whileHeld` looks at the result. The two frames after the
    // release do the same for letting go, so callers can check for neutral input as soon as this
    // returns.
    StepFrames(2);
    whileHeld();
    system().InjectPointer(centre, false);
    StepFrames(2);
  }
};

TEST_F(GamePlayScreenTest, TheRampScreenBindsEveryField) {
  UIRampGamePlayManager& screen = GamePlayScreen::BuildRamp();
  StepFrames(1);
  // Shared code reaches the screen through the base class's static instance, so building the ramp
  // variant has to register that very object there.
  EXPECT_EQ(UIGamePlayManager::Instance.get(), &screen);
  EXPECT_TRUE(screen.UICanvas && screen.playerCamera && screen.vehicleCamera && screen.uiControlCharacter &&
              screen.uiControlCar && screen.uiSelectCharacter && screen.uiSkipPreview && screen.btnPause &&
              screen.nosImg && screen.carSpeedTxt && screen.getInVehicle && screen.tryCar &&
              screen.getOutVehicle && screen.imgRepairBG && screen.imgRepair && screen.CMBrainController);
  EXPECT_TRUE(screen.pointMissionProgress && screen.timeMissionProgress && screen.eventsShowerController &&
              screen.checkPointImg && screen.wrongWayAlertContainer && screen.wrongWayText &&
              screen.warningIcon);
  // Searching the log as well makes a message from the layout or binding code fail the case even
  // when the fields listed above are all set.
  EXPECT_FALSE(log().ContainsFragment("UiLayout"));
  EXPECT_FALSE(log().ContainsFragment("UiBind"));
}

TEST_F(GamePlayScreenTest, EveryLabelIsLocalisedInEveryLanguage) {
  UIRampGamePlayManager& screen = GamePlayScreen::BuildRamp();
  StepFrames(1);
  const auto labels = screen.gameObject().GetComponentsInChildren<engine::LocalizedText>(true);
  // The minimum keeps the loops below from passing on an empty or nearly empty list.
  ASSERT_GE(labels.size(), 10u);
  for (const char* language : {"en", "fr", "ja", "es"}) {
    ASSERT_TRUE(engine::Localization::SetLanguage(language));
    for (const engine::LocalizedText* label : labels) {
      SCOPED_TRACE(std::string(language) + " " + label->key());
      // A lookup that answers with the key itself counts as a missing translation.
      EXPECT_NE(engine::Localization::Get(label->key()), label->key());
    }
  }
  EXPECT_FALSE(log().ContainsFragment("Localization"));
}

TEST_F(GamePlayScreenTest, TheGetOutLabelKeepsAMarginInEveryLanguage) {
  UIGamePlayManager& screen = GamePlayScreen::Build();
  screen.SwitchControl(false);  // driving: the get-out button is up
  StepFrames(1);
  const auto& button =
      engine::ui::UiBind::Find<engine::ui::RectTransform>(screen.gameObject(), "ControlsCar/BtnGetOut");
  const auto& label =
      engine::ui::UiBind::Find<engine::ui::Text>(screen.gameObject(), "ControlsCar/BtnGetOut/Label");
  constexpr float kMargin = 16;  // on each side of the centred label, so it never touches the edges
  for (const char* language : {"en", "fr", "ja", "es"}) {
    ASSERT_TRUE(engine::Localization::SetLanguage(language));
    // The label needs a frame to take up the new language. The text comparison below confirms that
    // it did; otherwise the width measured could belong to the previous language.
    StepFrames(1);
    SCOPED_TRACE(std::string(language) + " " + label.text());
    EXPECT_EQ(label.text(), engine::Localization::Get("hud.getOut"));
    // This compares the width the text asks for, not the width of the label's own rectangle. With
    // 16 on each side, a button 200 wide leaves room for text up to 168.
    EXPECT_LE(label.preferredWidth() + 2 * kMargin, button.rect().width);
  }
}

TEST_F(GamePlayScreenTest, TheOnScreenPedalsDriveLikeTheKeysAndShowOnlyForTouch) {
  UIGamePlayManager& screen = GamePlayScreen::Build();
  screen.SwitchControl(false);
  StepFrames(1);
  const engine::GameObject& root = screen.gameObject();
  const auto& touch = engine::ui::UiBind::Find<engine::ui::CanvasGroup>(root, "ControlsCar/Touch");
  EXPECT_EQ(touch.alpha, 0);  // the keyboard was used last
  // A tap near the corner makes touch the last device used, which is what brings the pedals up. It
  // is released again before the cases start, so no earlier press is still held when the first
  // pedal goes down.
  system().InjectPointer({5, 5}, true);
  StepFrames(1);
  system().InjectPointer({5, 5}, false);
  StepFrames(2);
  EXPECT_EQ(touch.alpha, 1);
  // Pairs a button's path with the condition the driving input must meet while that button is
  // held.
  struct Case {
    const char* path;
    std::function<bool(const engine::DrivingInput&)> held;
  };
  // Gas and brake are the two ends of the throttle axis, as left and right are of steering, so the
  // expected sign also catches two buttons wired the wrong way round.
  const Case cases[] = {
      {"ControlsCar/Touch/BtnGas", [](const auto& in) { return in.throttle == 1; }},
      {"ControlsCar/Touch/BtnBrake", [](const auto& in) { return in.throttle == -1; }},
      {"ControlsCar/Touch/BtnLeft", [](const auto& in) { return in.steer == -1; }},
      {"ControlsCar/Touch/BtnRight", [](const auto& in) { return in.steer == 1; }},
      {"ControlsCar/Touch/BtnNitro", [](const auto& in) { return in.boost; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    Press(root, c.path, [&] { EXPECT_TRUE(c.held(engine::Input::driving())); });
    // Comparing the whole input with a default one shows that no field stays set after the
    // release, including those the condition above doesn't look at. It also means each button
    // starts from neutral.
    EXPECT_EQ(engine::Input::driving(), engine::DrivingInput{});
  }
}

TEST_F(GamePlayScreenTest, ThePauseButtonPausesTheGame) {
  engine::CreateGameObject("GameStateManager").AddComponent<Base::GameStateManager>();
  UIGamePlayManager& screen = GamePlayScreen::Build();
  StepFrames(1);
  // Play is entered before the click, so the Pause state read afterwards is a change the button
  // made. The state manager has to exist by then.
  Base::GameStateManager::Play();
  EXPECT_TRUE(engine::ui::Click(*screen.btnPause));
  EXPECT_EQ(Base::GameStateManager::CurrentState(), Base::GameState::Pause);
}

TEST_F(GamePlayScreenTest, TheCityCoinPanelShowsTheBalanceAndFollowsIt) {
  UserDataManager::loadScene = [](std::string_view) {};  // the store's start stays off the menus
  engine::CreateGameObject("GameStateManager").AddComponent<Base::GameStateManager>();
  UserDataManager& progress = *UserDataManager::Instance();
  // The argument is an amount to add, not a new balance. Subtracting the current coins gives 250
  // from any starting point: with 100 in the store, 150 is added.
  progress.UpdateUserCoin(250 - progress.GetUserCoin());
  Base::GameStateManager::Play();
  UISPCityGamePlayManager& screen = GamePlayScreen::BuildSPCity();
  StepFrames(1);
  const auto* counter = screen.gameObject().GetComponentInChildren<UICoinsController>(true);
  ASSERT_NE(counter, nullptr);
  ASSERT_TRUE(counter->coinsTxt);
  EXPECT_EQ(counter->coinsTxt->text(), "250");
  // The counter stands in the panel the flying coins head for.
  EXPECT_EQ(counter->coinsTxt->transform().parent(), screen.moneyUITransform->parent());
  // Another amount to add, so the balance becomes 250 + 500 = 750.
  progress.UpdateUserCoin(500);
  // The counter gets two seconds to arrive at the new balance, while the first reading needed just
  // the one frame after building.
  StepSeconds(2);
  EXPECT_EQ(counter->coinsTxt->text(), "750");
}

}  // namespace
}  // namespace scenes
