// Every screen, popup and part of the menus builds headless from its layout with every path its
// controller binds resolved, and every label it carries reads in every language, so a renamed widget or
// a missing text fails here, not in play.
#include "scenes/menu/MenuScreens.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/localization/Localization.h"
#include "engine/localization/LocalizedText.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiBind.h"
#include "engine/ui/UiLayout.h"
#include "scenes/modes/CityPopups.h"
#include "scenes/results/ResultScreens.h"
#include "tests/support/EngineFixture.h"

namespace scenes::menu {
namespace {

class MenuScreensTest : public testing_support::EngineFixture {
 protected:
  ~MenuScreensTest() override { engine::Localization::SetLanguage("en"); }
};

/// Every entry of the screen lists.
std::vector<ScreenEntry> AllEntries() {
  std::vector<ScreenEntry> entries;
  for (auto list : {MenuScreens(), RegistryPopups(), ScreenParts(), results::ResultScreens(),
                    results::ResultParts(), CityPopups()})
    entries.insert(entries.end(), list.begin(), list.end());
  return entries;
}

/// Layouts that are no screen entry, each bound by the code that builds it (and checked by that code's
/// tests): the gameplay screens (scenes/hud), the in-level car and character widgets (scenes/inlevel),
/// the splash with its ads notice and ads debug panel (scenes/splash) and the stand-in ad cards (ads).
constexpr std::string_view kBuiltByTheirScreens[] = {
    "GamePlay",   "GamePlayRamp",    "GamePlayJump",   "GamePlaySPCity", "EventSPCity",
    "CoinIcon",   "SelectCharacter", "Splash",         "AdsToast",       "AdsDebug",
    "TestAdCard", "TestAdBanner",    "AdmobMrecInter",
};
TEST_F(MenuScreensTest, EveryLayoutBuildsAndBindsEveryPathInEveryLanguage) {
  engine::GameObject& canvas = engine::ui::CreateUiObject("Canvas");
  canvas.AddComponent<engine::ui::Canvas>();
  const std::vector<ScreenEntry> entries = AllEntries();
  ASSERT_FALSE(entries.empty());
  for (const ScreenEntry& entry : entries) {
    SCOPED_TRACE(std::string(entry.name));
    engine::GameObject* root = nullptr;
    EXPECT_NO_THROW(root = &BuildScreen(entry, &canvas.transform()));
    if (root == nullptr) continue;
    StepFrames(1);
    for (const char* language : {"en", "fr", "ja", "es"}) {
      ASSERT_TRUE(engine::Localization::SetLanguage(language));
      for (const engine::LocalizedText* label : root->GetComponentsInChildren<engine::LocalizedText>(true)) {
        SCOPED_TRACE(std::string(language) + " " + label->key());
        EXPECT_NE(engine::Localization::Get(label->key()), label->key());
      }
    }
    engine::Localization::SetLanguage("en");
  }
  EXPECT_FALSE(log().ContainsFragment("UiLayout"));
  EXPECT_FALSE(log().ContainsFragment("UiBind"));
  EXPECT_FALSE(log().ContainsFragment("Localization"));
}

// A layout added to assets/ui must say what binds it: a screen entry (built and bound above) or the list
// of layouts other screens build. Every file reads without a problem either way.
TEST_F(MenuScreensTest, EveryLayoutFileIsAScreenEntryOrBuiltByItsScreen) {
  engine::GameObject& canvas = engine::ui::CreateUiObject("Canvas");
  canvas.AddComponent<engine::ui::Canvas>();
  std::set<std::string, std::less<>> known(std::begin(kBuiltByTheirScreens), std::end(kBuiltByTheirScreens));
  for (const ScreenEntry& entry : AllEntries()) known.emplace(entry.name);
  const std::filesystem::path folder = engine::Resources::AssetsRoot() / "ui";
  int layouts = 0;
  for (const auto& file : std::filesystem::directory_iterator(folder)) {
    const std::string name = file.path().stem().string();
    if (file.path().extension() != ".json" || name == "styles") continue;
    ++layouts;
    SCOPED_TRACE(name);
    EXPECT_TRUE(known.contains(name)) << "assets/ui/" << name
                                      << ".json is no screen entry and not on the list of layouts their "
                                         "screens build: add it to a screen list or to kBuiltByTheirScreens";
    EXPECT_NE(engine::ui::UiLayout::Load(name, &canvas.transform()), nullptr);
  }
  EXPECT_GT(layouts, 0);
  for (std::string_view name : kBuiltByTheirScreens)
    EXPECT_TRUE(std::filesystem::exists(folder / (std::string(name) + ".json")))
        << name << " is listed but gone";
  EXPECT_FALSE(log().ContainsFragment("UiLayout"));
}

// The level detail opens over its season's screen: centred, below the season's title, not over it.
TEST_F(MenuScreensTest, TheLevelDetailSitsCentredBelowTheSeasonTitle) {
  engine::GameObject& canvas = engine::ui::CreateUiObject("Canvas");
  canvas.AddComponent<engine::ui::Canvas>();
  const auto entry = [](std::string_view name) {
    for (const ScreenEntry& e : MenuScreens())
      if (e.name == name) return e;
    throw std::logic_error("no screen " + std::string(name));
  };
  const engine::GameObject& season = BuildScreen(entry("ModeRamp"), &canvas.transform());
  const engine::GameObject& detail = BuildScreen(entry("LevelDetail"), &canvas.transform());
  engine::ui::Canvas::ForceUpdateCanvases();
  const engine::ui::Rect title =
      engine::ui::UiBind::Find<engine::ui::RectTransform>(season, "Title").worldRect();
  const engine::ui::Rect panel =
      engine::ui::UiBind::Find<engine::ui::RectTransform>(detail, "Panel").worldRect();
  const engine::Vector2 screen = engine::ui::Canvas::screenSize();
  EXPECT_NEAR(panel.center().x, screen.x / 2, 1);
  EXPECT_LT(panel.y + panel.height, title.y) << "the panel reaches over the title";
  EXPECT_GT(panel.y, 0);
}

}  // namespace
}  // namespace scenes::menu
