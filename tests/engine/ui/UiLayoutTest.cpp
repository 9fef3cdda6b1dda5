/*
 * Builds widget trees from JSON and looks the results up by path, checking both what was built and
 * what was logged. A fault inside a tree costs one log line while the rest still builds; a layout
 * that is unusable as a whole gives a null root. Because the log collects lines until it is
 * cleared, tests either expect it to be empty or clear it before the next check. The file tests
 * point the assets root at a temporary folder and load screens from there.
 */
#include "engine/ui/UiLayout.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "engine/localization/Localization.h"
#include "engine/localization/LocalizedText.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiBind.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/TempDir.h"

namespace engine::ui {
namespace {

using nlohmann::json;

// Gives each test a canvas to build under and English strings. The language is set through static
// calls and one test ends in French, so it has to be chosen again every time.
class UiLayoutTest : public UiFixture {
 protected:
  UiLayoutTest() {
    Localization::Reload();
    Localization::SetLanguage("en");
  }
  // Initialised after the UiFixture base has set the screen size and before the constructor body
  // touches the localisation.
  Canvas& canvas = MakeCanvas();
};

// Shared by the tests that need a valid screen. The children of Buttons need 120 + 120 + 60 + 60
// in height, three gaps of 20 and 10 of padding at either end, 440 in all; the panel's 700 less
// the offsets of 40 and 140 leaves 520.
const json kMenu = json::parse(R"({
  "name": "MainMenu", "anchors": "stretch",
  "children": [
    {"name": "Panel", "kind": "Image", "style": "panel", "sizeDelta": [800, 700],
     "canvasGroup": {"alpha": 0.9},
     "children": [
       {"name": "Title", "kind": "Text", "style": "title", "key": "settings.title", "anchors": "top-stretch",
        "sizeDelta": [0, 100]},
       {"name": "Buttons", "anchors": "stretch", "offsetMin": [40, 40], "offsetMax": [-40, -140],
        "layoutGroup": {"type": "Vertical", "spacing": 20, "expandHeight": false, "padding": 10},
        "toggleGroup": {},
        "children": [
          {"name": "BtnPlay", "kind": "Button", "style": "button.primary", "key": "mainMenu.play",
           "layoutElement": {"preferredHeight": 120}},
          {"name": "BtnQuit", "kind": "Button", "style": "button.destructive", "text": "Quit",
           "interactable": false, "label": {"fontSize": 30}, "layoutElement": {"preferredHeight": 120}},
          {"name": "Music", "kind": "Toggle", "isOn": true, "layoutElement": {"preferredHeight": 60}},
          {"name": "Volume", "kind": "Slider", "max": 10, "value": 7, "handle": {"sprite": "ui/knob"},
           "layoutElement": {"preferredHeight": 60}}
        ]}
     ]}
  ]
})");

TEST_F(UiLayoutTest, BuildsAStyledTreeThatBindsByPathAndClicks) {
  GameObject* root = UiLayout::Build(kMenu, &canvas.transform(), "MainMenu.json");
  ASSERT_NE(root, nullptr);
  // The streamed part is evaluated only when the check fails, so front() is not called on an empty
  // list.
  EXPECT_TRUE(log().Lines().empty()) << log().Texts().front();

  auto& panel = UiBind::Find<Image>(*root, "Panel");
  EXPECT_EQ(panel.sprite, "ui/panel");
  EXPECT_EQ(panel.type, ImageType::Sliced);
  // Comparing as bytes avoids rounding differences in the colour's float channels. The last byte
  // is the alpha.
  EXPECT_EQ(Color32::From(panel.color), Color32(0x14, 0x21, 0x3D, 0xEB));
  EXPECT_FLOAT_EQ(UiBind::Find<CanvasGroup>(*root, "Panel").alpha, 0.9f);

  auto& title = UiBind::Find<Text>(*root, "Panel/Title");
  EXPECT_TRUE(title.bold());
  EXPECT_FLOAT_EQ(title.fontSize(), 64);
  // The node holds only a key; the words come from the English strings.
  EXPECT_EQ(title.text(), "Settings");

  auto& play = UiBind::Find<Button>(*root, "Panel/Buttons/BtnPlay");
  EXPECT_EQ(Color32::From(play.colors.normal), Color32(0x2E, 0xCC, 0x71));
  EXPECT_FLOAT_EQ(play.pressedScale, 0.95f);
  EXPECT_EQ(play.targetGraphic.get(), play.GetComponent<Image>());
  // The JSON has no Label node. Building a button creates this child, fills it from the button's
  // key or text and styles it.
  auto& playLabel = UiBind::Find<Text>(*root, "Panel/Buttons/BtnPlay/Label");
  EXPECT_EQ(playLabel.text(), "Play");
  EXPECT_FLOAT_EQ(playLabel.fontSize(), 40);

  auto& quit = UiBind::Find<Button>(*root, "Panel/Buttons/BtnQuit");
  EXPECT_EQ(Color32::From(quit.colors.normal), Color32(0xE6, 0x39, 0x46));
  EXPECT_FALSE(quit.interactable());
  EXPECT_FLOAT_EQ(UiBind::Find<Text>(*root, "Panel/Buttons/BtnQuit/Label").fontSize(),
                  30);  // node over style
  // The node's label object replaces only the size, so the bold setting still comes from the
  // style.
  EXPECT_TRUE(UiBind::Find<Text>(*root, "Panel/Buttons/BtnQuit/Label").bold());

  auto& music = UiBind::Find<Toggle>(*root, "Panel/Buttons/Music");
  EXPECT_TRUE(music.isOn());
  // The toggle's node names no group; it joins the one on its parent.
  EXPECT_EQ(music.group(), UiBind::TryFind<ToggleGroup>(*root, "Panel/Buttons"));
  auto& volume = UiBind::Find<Slider>(*root, "Panel/Buttons/Volume");
  EXPECT_FLOAT_EQ(volume.value(), 7);
  // Handle is a child that the slider creates, with its sprite taken from the node's handle
  // object.
  EXPECT_EQ(UiBind::Find<Image>(*root, "Panel/Buttons/Volume/Handle").sprite, "ui/knob");
  EXPECT_NE(UiBind::TryFind<VerticalLayoutGroup>(*root, "Panel/Buttons"), nullptr);

  Events();
  int clicks = 0;
  ScopedConnection c = play.onClick.Add([&] { ++clicks; });
  EXPECT_TRUE(Click(play));
  // The node sets interactable to false, so the click is refused. The counter then confirms that
  // play received its own click and nothing more.
  EXPECT_FALSE(Click(quit));
  EXPECT_EQ(clicks, 1);
  // The group stacked the buttons inside the padded area.
  Rect buttons = UiBind::Find<RectTransform>(*root, "Panel/Buttons").worldRect();
  // World y grows upwards, so the first child's top edge lies 10, the padding, below the group's.
  // Its height stays at the preferred 120 because expandHeight is false.
  Rect first = UiBind::Find<RectTransform>(*root, "Panel/Buttons/BtnPlay").worldRect();
  EXPECT_NEAR(first.yMax(), buttons.yMax() - 10, 1e-3f);
  EXPECT_NEAR(first.height, 120, 1e-3f);

  // Texts built from a key follow a change of language in place, so the references taken above
  // show the new words without a rebuild.
  Localization::SetLanguage("fr");
  EXPECT_EQ(playLabel.text(), "Jouer");
  EXPECT_EQ(title.text(), "Paramètres");
}

TEST_F(UiLayoutTest, BindingFailsLoudlyNamingThePath) {
  GameObject* root = UiLayout::Build(kMenu, &canvas.transform(), "MainMenu.json");
  ASSERT_NE(root, nullptr);
  struct Case {
    const char* path;
    const char* message;
    bool button;
  } cases[] = {
      {"Panel/Buttons/BtnPlai", "UiBind: 'Panel/Buttons/BtnPlai' under 'MainMenu' does not exist", true},
      {"Panel/Title", "UiBind: 'Panel/Title' under 'MainMenu' has no engine::ui::Button", true},
      {"Panel/Missing", "UiBind: 'Panel/Missing' under 'MainMenu' does not exist", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    try {
      // Find takes its type at compile time, so a flag in the table picks the call. Asking for
      // GameObject requires only that the path exists.
      if (c.button) {
        UiBind::Find<Button>(*root, c.path);
      } else {
        UiBind::Find<GameObject>(*root, c.path);
      }
      // Reached only when Find returns instead of throwing.
      ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.message);
    }
    // The same message is both thrown and logged, so a caller that swallows the exception still
    // leaves a trace.
    EXPECT_TRUE(log().Contains(c.message));
  }
  // Removes the lines written by Find above, so the last check sees only what TryFind logs.
  // TryFind answers null for a missing component and for a missing object alike, without logging.
  log().Clear();
  EXPECT_EQ(UiBind::TryFind<Button>(*root, "Panel/Title"), nullptr);
  EXPECT_EQ(UiBind::TryFind<Text>(*root, "Nowhere"), nullptr);
  EXPECT_TRUE(log().Lines().empty());
}

TEST_F(UiLayoutTest, BadNodesAreReportedByFileAndPathAndTheRestStillBuilds) {
  struct Case {
    const char* node;
    const char* logged;
  } cases[] = {
      {R"({"name": "Bad", "kind": "Buton", "children": [{"name": "Inner"}]})",
       "UiLayout: Screen.json: node 'Screen/Panel/Bad': unknown widget kind 'Buton'; built as an empty Rect"},
      {R"({"name": "Bad", "kind": "Text", "fontSize": "big"})",
       "UiLayout: Screen.json: node 'Screen/Panel/Bad': field 'fontSize': expected a number, found \"big\""},
      {R"({"name": "Bad", "kind": "Image", "color": "#12345"})",
       "UiLayout: Screen.json: node 'Screen/Panel/Bad': field 'color': '#12345' is not a colour like #RRGGBB "
       "or "
       "#RRGGBBAA"},
      {R"({"name": "Bad", "kind": "Text", "alignment": "Middle"})",
       "UiLayout: Screen.json: node 'Screen/Panel/Bad': field 'alignment': 'Middle' is not one of UpperLeft, "
       "UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight"},
      {R"({"name": "Bad", "style": "button.fancy"})",
       "UiLayout: Screen.json: node 'Screen/Panel/Bad': unknown style 'button.fancy'"},
      {R"({"name": "Bad", "layoutGroup": {"type": "Vertical", "spacng": 4}})",
       "UiLayout: Screen.json: node 'Screen/Panel/Bad': unknown field 'layoutGroup.spacng'"},
      {R"({"name": "Bad", "kind": "Image", "fontSize": 12})",
       "UiLayout: Screen.json: node 'Screen/Panel/Bad': unknown field 'fontSize'"},
      {R"({"name": "Bad", "anchors": "middle"})",
       "UiLayout: Screen.json: node 'Screen/Panel/Bad': field 'anchors': unknown preset 'middle'"},
      {R"({"kind": "Image"})", "UiLayout: Screen.json: node 'Screen/Panel/?': has no name"},
      {R"(42)", "UiLayout: Screen.json: node 'Screen/Panel': child 0 is not an object"},
  };
  // Paths in the messages start at the layout's root name. A node without a name appears as '?',
  // and a child that is not an object is given by its index under the parent.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.node);
    log().Clear();
    // In nlohmann::json, braces make an object when every element is a pair that starts with a
    // string, and an array otherwise. The extra pair around Panel therefore makes a one-element
    // array of children.
    json layout = {{"name", "Screen"},
                   {"children", {{{"name", "Panel"}, {"children", {json::parse(c.node)}}}}}};
    // Placed behind the bad node, so finding it proves that building went on past the fault.
    layout["children"][0]["children"].push_back({{"name", "After"}, {"kind", "Text"}});
    // Roots from earlier cases share this canvas and this name. Lookups start from the root
    // returned here, so they cannot pick up an older tree.
    GameObject* root = UiLayout::Build(layout, &canvas.transform(), "Screen.json");
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(log().Contains(c.logged)) << (log().Texts().empty() ? "no log" : log().Texts().front());
    // One fault gives one line, even for the unknown kind that has a child of its own.
    EXPECT_EQ(log().Lines().size(), 1u);
    EXPECT_NE(UiBind::TryFind<Text>(*root, "Panel/After"), nullptr);  // later siblings still build
  }
  GameObject* root =
      UiLayout::Build(json::parse(R"({"name": "S", "children": [{"name": "Bad", "kind": "Buton",
      "children": [{"name": "Inner", "kind": "Text"}]}]})"),
                      &canvas.transform(), "Screen.json");
  EXPECT_NE(UiBind::TryFind<Text>(*root, "Bad/Inner"), nullptr);  // an unknown kind keeps its children
  // A layout whose top level is an array has no root node to build.
  EXPECT_EQ(UiLayout::Build(json::array(), &canvas.transform(), "Screen.json"), nullptr);
}

// Runs with the assets root moved to a temporary folder that holds a copy of the shipped styles,
// so tests can write screens of their own there. The destructor body puts the root back before the
// dir member is destroyed.
class UiLayoutFileTest : public UiLayoutTest {
 protected:
  testing_support::TempDir dir;
  // Read while the root is still the real one, since member initialisers run before the
  // constructor body changes it.
  std::filesystem::path original = Resources::AssetsRoot();
  UiLayoutFileTest() {
    std::filesystem::create_directories(dir.path() / "ui");
    // Pause.json names a button style, which has to be found under the new root.
    std::filesystem::copy_file(original / "ui/styles.json", dir.path() / "ui/styles.json");
    Resources::SetAssetsRoot(dir.path());
  }
  ~UiLayoutFileTest() override { Resources::SetAssetsRoot(original); }
  // The temporary stream closes at the end of the statement, so the file is complete before a Load
  // that follows. The folder has to exist already, and the constructor creates ui.
  void Write(const std::string& name, const std::string& text) { std::ofstream(dir.path() / name) << text; }
};

TEST_F(UiLayoutFileTest, LoadsScreensFromTheAssetsFolderAndNamesBrokenFiles) {
  Write("ui/Pause.json", R"({"name": "Pause", "children": [{"name": "Resume", "kind": "Button",
      "style": "button.secondary", "text": "Resume"}]})");
  Write("ui/Broken.json", "{\"name\": \"Broken\",\n \"children\": [}\n");
  // Load takes the bare screen name; "Pause" is read from ui/Pause.json.
  GameObject* pause = UiLayout::Load("Pause", &canvas.transform());
  ASSERT_NE(pause, nullptr);
  EXPECT_EQ(Color32::From(UiBind::Find<Button>(*pause, "Resume").colors.normal), Color32(0x3A, 0x86, 0xFF));
  EXPECT_TRUE(log().Lines().empty());

  EXPECT_EQ(UiLayout::Load("Broken", &canvas.transform()), nullptr);
  EXPECT_TRUE(log().ContainsFragment("UiLayout: ui/Broken.json: malformed JSON:"));
  EXPECT_TRUE(log().ContainsFragment("line 2"));
  EXPECT_EQ(UiLayout::Load("Missing", &canvas.transform()), nullptr);
  EXPECT_TRUE(log().ContainsFragment("UiLayout: ui/Missing.json: cannot be read"));
}

// The parser answers a number beyond a double with its own kind of error: it is malformed JSON like any
// other, not an exception that ends the game.
TEST_F(UiLayoutFileTest, ANumberBeyondADoubleIsMalformedJson) {
  // A double ends near 1.8e308, so 1e999 is correct in syntax but has no value to store.
  Write("ui/Huge.json", R"({"name": "Huge", "kind": "Rect", "width": 1e999})");
  EXPECT_EQ(UiLayout::Load("Huge", &canvas.transform()), nullptr);
  EXPECT_TRUE(log().ContainsFragment("UiLayout: ui/Huge.json: malformed JSON:"));
}

TEST_F(UiLayoutTest, TheShippedStylesCoverTheLookAndBuildCleanly) {
  for (const char* style : {"panel", "button.primary", "button.secondary", "button.destructive"}) {
    SCOPED_TRACE(style);
    json node = {
        {"name", style}, {"kind", std::string(style) == "panel" ? "Image" : "Button"}, {"style", style}};
    // Gives each button some text, so its label is built along with the button style.
    if (node["kind"] == "Button") node["text"] = "Go";
    ASSERT_NE(UiLayout::Build(node, &canvas.transform(), "styles"), nullptr);
  }
  for (const char* style : {"title", "body", "number"}) {
    SCOPED_TRACE(style);
    GameObject* go =
        UiLayout::Build({{"name", style}, {"kind", "Text"}, {"style", style}}, &canvas.transform());
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->GetComponent<Text>()->bold(), std::string(style) != "body");  // titles and numbers in bold
  }
  // The log is not cleared in between, so this one check covers every style in both loops.
  EXPECT_TRUE(log().Lines().empty()) << log().Texts().front();
}

}  // namespace
}  // namespace engine::ui
