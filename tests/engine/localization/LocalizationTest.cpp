/*
 * Checks language lookup, switching, text fallback and live relabelling against small language
 * files written to a temporary folder, then checks the shipped files against each other. The
 * fixture's constructor writes the files, points the assets root at them and selects English; its
 * destructor undoes this. The assets root and the current language are reached through static
 * calls and outlive a test, which is why they have to be put back. The last test stands outside
 * the fixture and sets the root and the language itself.
 */
#include "engine/localization/Localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/localization/LocalizedText.h"
#include "engine/resources/Resources.h"
#include "engine/ui/JsonAsset.h"
#include "tests/engine/ui/UiFixture.h"
#include "tests/support/TempDir.h"

namespace engine {
namespace {

class LocalizationTest : public ui::UiFixture {
 protected:
  testing_support::TempDir dir;
  // Read before the constructor body replaces the root, because member initialisers run first; the
  // destructor needs this value to undo the change.
  std::filesystem::path original = Resources::AssetsRoot();
  LocalizationTest() {
    std::filesystem::create_directories(dir.path() / "localization");
    // English holds both keys the texts use. French has a number in place of one string, Japanese
    // lacks menu.quit, German is disabled and the last file does not parse. The tests below count
    // on exactly these gaps.
    Write("en", R"({"name": "English", "strings": {"menu.play": "Play", "menu.quit": "Quit"}})");
    Write("fr", R"({"name": "French", "strings": {"menu.play": "Jouer", "menu.count": 3}})");
    Write("ja", R"({"name": "Japanese", "strings": {"menu.play": "プレイ"}})");
    Write("de", R"({"name": "German", "enabled": false, "strings": {"menu.play": "Spielen"}})");
    Write("xx", R"({"name": "Broken", "strings": [}})");
    Resources::SetAssetsRoot(dir.path());
    Localization::SetLanguage("en");
  }
  ~LocalizationTest() override {
    // The root goes back first, so English is then selected with the original root in place.
    Resources::SetAssetsRoot(original);
    Localization::SetLanguage("en");
  }
  void Write(const std::string& code, const std::string& text) {
    std::ofstream(dir.path() / "localization" / (code + ".json")) << text;
  }
};

TEST_F(LocalizationTest, LanguagesResolveByCodeNameOrRegion) {
  EXPECT_EQ(Localization::languages(), (std::vector<std::string>{"en", "fr", "ja"}));
  EXPECT_TRUE(log().ContainsFragment("Localization: localization/xx.json: malformed JSON"));
  EXPECT_TRUE(log().ContainsFragment("key 'menu.count' is not a string"));
  // An empty resolved value stands for no language, so IsAvailable must be true just when the
  // first character is not the terminator. German is refused both by code and by name, since its
  // file is disabled.
  struct Case {
    const char* asked;
    const char* resolved;
  } cases[] = {{"fr", "fr"},    {"FR", "fr"}, {"French", "fr"}, {"fr-CA", "fr"}, {"fr_CA", "fr"},
               {"ja-JP", "ja"}, {"de", ""},   {"German", ""},   {"pt-BR", ""},   {"", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.asked);
    EXPECT_EQ(Localization::Resolve(c.asked), c.resolved);
    EXPECT_EQ(Localization::IsAvailable(c.asked), *c.resolved != '\0');
  }
}

TEST_F(LocalizationTest, SetLanguageRefusesUnknownOnesAndAnnouncesChanges) {
  int changes = 0;
  ScopedConnection c = Localization::onLanguageChanged().Add([&] { ++changes; });
  EXPECT_TRUE(Localization::SetLanguage("French"));
  EXPECT_EQ(Localization::currentLanguage(), "fr");
  EXPECT_EQ(Localization::currentLanguageName(), "French");
  EXPECT_TRUE(Localization::SetLanguage("fr-CA"));  // already current: no change
  EXPECT_FALSE(Localization::SetLanguage("de"));
  EXPECT_FALSE(Localization::SetLanguage("Klingon"));
  EXPECT_TRUE(log().Contains("Localization: language 'Klingon' is not available"));
  EXPECT_EQ(Localization::currentLanguage(), "fr");
  // Of the four calls one changes the language: French. fr-CA resolves to the current fr, while de
  // and Klingon are refused, so the count stays at 1.
  EXPECT_EQ(changes, 1);
}

TEST_F(LocalizationTest, TextsFallBackToEnglishThenToTheKeyLoggingEachGapOnce) {
  Localization::SetLanguage("ja");
  EXPECT_EQ(Localization::Get("menu.play"), "プレイ");
  // Repeating the lookups three times shows that the texts stay the same while the log gains one
  // line per gap.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(Localization::Get("menu.quit"), "Quit");
    EXPECT_EQ(Localization::Get("menu.nothing"), "menu.nothing");
  }
  EXPECT_EQ(log().Count("Localization: 'menu.quit' has no 'ja' text; English is shown"), 1);
  EXPECT_EQ(log().Count("Localization: no text for 'menu.nothing'; the key is shown"), 1);
  Localization::SetLanguage("en");
  EXPECT_EQ(Localization::Get("menu.quit"), "Quit");
  EXPECT_EQ(log().Lines().size(), 4u);  // the two file problems, the two gaps
}

TEST_F(LocalizationTest, LocalizedLabelsRelabelWhenTheLanguageChanges) {
  ui::Canvas& canvas = MakeCanvas();
  GameObject& go = ui::CreateUiObject("Play", &canvas.transform());
  auto& text = go.AddComponent<ui::Text>();
  auto& localized = go.AddComponent<LocalizedText>();
  localized.SetKey("menu.play");
  EXPECT_EQ(text.text(), "Play");
  Localization::SetLanguage("fr");
  EXPECT_EQ(text.text(), "Jouer");

  go.SetActive(false);
  Localization::SetLanguage("ja");
  EXPECT_EQ(text.text(), "Jouer");  // asleep while inactive
  go.SetActive(true);
  EXPECT_EQ(text.text(), "プレイ");
  // Japanese is still current and has no menu.quit, so the label gets the English text.
  localized.SetKey("menu.quit");
  EXPECT_EQ(text.text(), "Quit");
}

TEST(ShippedLocalizationTest, EveryLanguageTranslatesEveryEnglishKey) {
  Resources::SetAssetsRoot({});
  Localization::Reload();
  EXPECT_EQ(Localization::languages(), (std::vector<std::string>{"en", "es", "fr", "ja"}));
  std::optional<nlohmann::json> english = ui::JsonAsset::Read("localization/en.json", "test");
  ASSERT_TRUE(english);
  for (const char* name : {"English", "French", "Japanese", "Spanish"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(Localization::SetLanguage(name));
    // The language is chosen by name, and currentLanguage then gives the code that names its file,
    // as French leads to fr.json.
    std::optional<nlohmann::json> table =
        ui::JsonAsset::Read("localization/" + Localization::currentLanguage() + ".json", "test");
    ASSERT_TRUE(table);
    for (const auto& [key, value] : (*english)["strings"].items()) {
      EXPECT_TRUE((*table)["strings"].contains(key)) << key;
    }
    // Every English key was found above, so equal sizes also rule out extra keys that English
    // lacks.
    EXPECT_EQ((*table)["strings"].size(), (*english)["strings"].size());
  }
  Localization::SetLanguage("en");
}

}  // namespace
}  // namespace engine
