// Every screen, popup and part of the menus builds headless from its layout with every path its
// controller binds resolved, and every label it carries reads in every language, so a renamed widget or
// a missing text fails here, not in play.
#include "scenes/menu/MenuScreens.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/localization/Localization.h"
#include "engine/localization/LocalizedText.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/EngineFixture.h"

namespace scenes::menu {
namespace {

class MenuScreensTest : public testing_support::EngineFixture {
 protected:
  ~MenuScreensTest() override { engine::Localization::SetLanguage("en"); }
};

TEST_F(MenuScreensTest, EveryLayoutBuildsAndBindsEveryPathInEveryLanguage) {
  engine::GameObject& canvas = engine::ui::CreateUiObject("Canvas");
  canvas.AddComponent<engine::ui::Canvas>();
  std::vector<ScreenEntry> entries;
  for (auto list : {MenuScreens(), RegistryPopups(), ScreenParts()})
    entries.insert(entries.end(), list.begin(), list.end());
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

}  // namespace
}  // namespace scenes::menu
