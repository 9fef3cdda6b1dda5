// Interface scripts played in the game as a player starts it, headless: presses by widget path and taps
// go through the hit test a touch uses, a press a player could not make is refused with its reason, and
// the report tells what the run ended in.
#include "app/ScriptPlayer.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/GameReport.h"
#include "app/InterfaceScript.h"
#include "data/progress/UserDataManager.h"
#include "engine/input/InputSystem.h"
#include "engine/storage/AtomicFile.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputModule.h"
#include "engine/ui/RectTransform.h"
#include "tests/scenes/menu/MenuFixture.h"

namespace app {
namespace {

using nlohmann::ordered_json;

// Adds live input to the menu fixture and plays scripts through a ScriptPlayer placed on an object
// in the world, so that the engine's frames drive it.
class ScriptPlayerTest : public scenes::menu::MenuFixture {
 protected:
  ScriptPlayerTest() {
    // The input system is built here rather than as a plain member because it needs the fixture's
    // engine, and so that TearDown can end it at a chosen moment.
    input_.emplace(engine());
    // Taps reach the event system the way the mouse does in a window.
    world().Find("EventSystem")->AddComponent<engine::ui::InputModule>();
  }
  void TearDown() override {
    // The input system was built on the engine, so it goes before the base fixture takes its own
    // parts down.
    input_.reset();
    MenuFixture::TearDown();
  }

  /// Plays `json` from now and steps until it is done or has failed.
  ScriptPlayer& Play(const char* json) {
    std::optional<InterfaceScript> script = InterfaceScript::Parse(json);
    EXPECT_TRUE(script);
    auto& player = engine::CreateGameObject("InterfaceScript").AddComponent<ScriptPlayer>();
    player.Play(std::move(*script));
    // Waiting for either outcome lets the same helper serve scripts meant to fail; the caller then
    // checks which one it was. A script that reaches neither fails here.
    EXPECT_TRUE(SettleUntil([&] { return player.done() || player.failed(); }));
    return player;
  }

  static bool Contains(const ordered_json& list, const char* name) {
    return std::find(list.begin(), list.end(), name) != list.end();
  }

 private:
  std::optional<engine::InputSystem> input_;
};

TEST_F(ScriptPlayerTest, AClickOnPlayOpensTheModeScreenAndTheReportShowsIt) {
  StartGame();
  // The entry at 1.5 s has no action. It keeps the script running for 1.4 s after the click, which
  // gives the mode screen time to open before the checks.
  ScriptPlayer& player = Play(R"([{"t": 0.1, "click": "MainMenu/Buttons/BtnPlay"}, {"t": 1.5}])");
  EXPECT_FALSE(player.failed());
  EXPECT_TRUE(Shown(Registry().UISelectMode.get()));

  const std::filesystem::path file = dataDir().path() / "report.json";
  ASSERT_TRUE(WriteGameReport(file, {}));
  // A file that cannot be read becomes JSON null here instead of an empty optional being
  // dereferenced.
  const ordered_json report = ordered_json::parse(engine::AtomicFile::Read(file).value_or("null"));
  EXPECT_EQ(report["scenes"], ordered_json::parse(R"(["MainMenu"])"));
  EXPECT_EQ(report["active_scene"], "MainMenu");
  EXPECT_EQ(report["state"], "Main");
  EXPECT_TRUE(Contains(report["screens"], "SelectMode"));
  EXPECT_TRUE(Contains(report["screens"], "MainMenu"));
  EXPECT_TRUE(report["popups"].empty());
  // The coins are compared with the live user data rather than a fixed number, so a change to the
  // starting amount does not break this test.
  EXPECT_EQ(report["coins"], Base::Brimwood::UserDataManager::instance->GetUserCoin());
  EXPECT_EQ(report["total_stars"], 0);
  EXPECT_EQ(report["owned_cars"], ordered_json::parse("[0]"));
  EXPECT_EQ(report["owned_characters"], ordered_json::parse("[0, 1, 2]"));
  // JSON object keys are text, so the car with id 0 appears as "0", with the list of its wheels as
  // the value.
  EXPECT_EQ(report["owned_wheels"], ordered_json::parse(R"({"0": [0]})"));
  EXPECT_EQ(report["unlocked_modes"], ordered_json::parse(R"(["DodiDere"])"));
}

TEST_F(ScriptPlayerTest, ATapFromTheTopLeftPressesWhatIsDrawnThere) {
  StartGame();
  const auto& play = engine::ui::UiBind::Find<engine::ui::RectTransform>(Registry().MainMenuUI->gameObject(),
                                                                         "Buttons/BtnPlay");
  // The layout has to be brought up to date first; otherwise the rectangle read next could still
  // hold old positions.
  engine::ui::Canvas::ForceUpdateCanvases();
  const engine::Vector2 centre = play.worldRect().center();
  // Canvas positions count y upwards from the bottom, script taps count it downwards from the top,
  // so y is turned over. On a screen 720 high, a centre at y 200 becomes a tap at y 520.
  const std::string tap = "[{\"t\": 0, \"tap\": [" + std::to_string(centre.x) + ", " +
                          std::to_string(engine::ui::Canvas::screenSize().y - centre.y) + "]}, {\"t\": 1.5}]";
  EXPECT_FALSE(Play(tap.c_str()).failed());
  EXPECT_TRUE(Shown(Registry().UISelectMode.get()));
}

TEST_F(ScriptPlayerTest, RefusesAPressAPlayerCouldNotMakeWithItsReason) {
  StartGame();
  // A curtain over the home screen's coin button, as a popup would lie over it.
  engine::GameObject& layer = engine::ui::CreateUiObject("Curtain");
  // The high sorting order puts this canvas above the menu's, so that its image is met first at
  // that point.
  layer.AddComponent<engine::ui::Canvas>().sortingOrder = 500;
  engine::GameObject& curtain = engine::ui::CreateUiObject("Cloth", &layer.transform());
  curtain.AddComponent<engine::ui::Image>();
  auto& cloth = static_cast<engine::ui::RectTransform&>(curtain.transform());
  const auto& coins =
      engine::ui::UiBind::Find<engine::ui::RectTransform>(Registry().MainMenuUI->gameObject(), "BtnAddCoin");
  // Both the button's rectangle and the canvas scale are read below, so the layout must be
  // current, the new canvas included.
  engine::ui::Canvas::ForceUpdateCanvases();
  // With both anchors in the lower left corner and the pivot in the middle, the anchored position
  // is simply the distance from that corner to the cloth's centre.
  cloth.SetAnchors({0, 0}, {0, 0});
  cloth.SetPivot({0.5f, 0.5f});
  // The button's centre is in screen pixels while the anchored position is in canvas units, hence
  // the division. At a scale of 1.5, a centre at x 300 is placed at 200.
  cloth.SetAnchoredPosition(coins.worldRect().center() /
                            layer.GetComponent<engine::ui::Canvas>()->scaleFactor());
  cloth.SetSizeDelta({40, 40});

  struct Case {
    const char* script;
    const char* error;
  };
  // The cases go from a path that leads nowhere, through a widget that takes no presses, a hidden
  // one and a covered one, to actions the game cannot carry out at this moment. Each message names
  // the entry and the cause.
  const Case cases[] = {
      {R"([{"t": 0, "click": "MainMenu/Buttons/BtnNowhere"}])",
       "InterfaceScript: entry 0: there is no widget 'MainMenu/Buttons/BtnNowhere'"},
      {R"([{"t": 0, "click": "MainMenu/Buttons"}])",
       "InterfaceScript: entry 0: 'MainMenu/Buttons' is not a widget that takes presses"},
      // The mode selection is built with the menu but put away until Play opens it.
      {R"([{"t": 0, "click": "SelectMode/BtnBack"}])",
       "InterfaceScript: entry 0: 'SelectMode/BtnBack' is hidden"},
      {R"([{"t": 0, "click": "MainMenu/BtnAddCoin"}])",
       "InterfaceScript: entry 0: 'MainMenu/BtnAddCoin' is covered by 'Curtain/Cloth'"},
      {R"([{"t": 0, "autopilot": true}])",
       "InterfaceScript: entry 0: there is no level in play for the autopilot to drive"},
      {R"([{"t": 0, "language": "Klingon"}])",
       "InterfaceScript: entry 0: the language 'Klingon' is not available"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    // The log lives as long as the fixture, so it is emptied to keep an earlier case's message
    // from passing for this one's.
    log().Clear();
    ScriptPlayer& player = Play(c.script);
    EXPECT_TRUE(player.failed());
    // Failed and done exclude each other: a script that was refused has not been completed.
    EXPECT_FALSE(player.done());
    EXPECT_TRUE(log().ContainsFragment(c.error));
    EXPECT_FALSE(Shown(Registry().UISelectMode.get()));
  }
}

TEST_F(ScriptPlayerTest, AFailedEntryEndsTheScript) {
  StartGame();
  // The second entry would work on its own and open the mode screen, which makes that screen the
  // sign of whether the script went on.
  ScriptPlayer& player =
      Play(R"([{"t": 0, "click": "MainMenu/Nothing"}, {"t": 0.2, "click": "MainMenu/Buttons/BtnPlay"}])");
  EXPECT_TRUE(player.failed());
  // The helper returns as soon as the first entry fails, so more frames are needed to reach the
  // time of the second.
  Settle(60);
  EXPECT_FALSE(Shown(Registry().UISelectMode.get()));
}

TEST_F(ScriptPlayerTest, AKeyIsHeldForTheFrameAfterItsEntryAndLetGoThen) {
  // The player is set up by hand because the shared helper steps until the script ends, which
  // could pass the single frame in which the key goes down.
  auto& player = engine::CreateGameObject("InterfaceScript").AddComponent<ScriptPlayer>();
  player.Play(*InterfaceScript::Parse(R"([{"t": 0, "key": "Escape"}])"));
  StepFrames(2);
  EXPECT_TRUE(engine::InputSystem::current()->GetKeyDown(engine::KeyCode::Escape));
  StepFrames(1);
  EXPECT_FALSE(engine::InputSystem::current()->GetKey(engine::KeyCode::Escape));
  EXPECT_TRUE(player.done());
}

}  // namespace
}  // namespace app
