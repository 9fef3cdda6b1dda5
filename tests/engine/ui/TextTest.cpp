/*
 * Follows text from markup to placed lines: splitting tags into styled runs, choosing a font face
 * for a character, then measuring, wrapping and aligning a Text component. The layout tests make
 * one label under a canvas, measure it once and compare later readings with multiples of that
 * measurement. A test changes the same label step by step, so each check depends on the settings
 * left by the steps before it.
 */
#include "engine/ui/Text.h"

#include <gtest/gtest.h>

#include "engine/ui/Font.h"
#include "engine/ui/RichText.h"
#include "tests/engine/ui/UiFixture.h"

namespace engine::ui {
namespace {

using TextTest = UiFixture;
using Style = RichText::Style;

TEST(RichTextTest, ParsesTheSubsetAndLeavesEverythingElseLiteral) {
  // With no colour set, a run carries none of its own. The other two values are the bold flag and
  // the font size.
  const Style base{std::nullopt, false, 30};
  const Style bold{std::nullopt, true, 30};
  const Style red{Color(1, 0, 0, 1), false, 30};
  // The alpha byte 80 in hex is 128, hence 128 / 255. Closing the size tag brings back 30 but
  // keeps the colour that is still open.
  const Style redBig{Color(1, 0, 0, 128 / 255.0f), false, 50};
  struct Case {
    const char* text;
    // Literal text joins its neighbours of the same style: "a</b>" is one run, not two. A tag pair
    // with nothing inside gives no run.
    std::vector<RichText::Run> runs;
  } cases[] = {
      {"plain", {{"plain", base}}},
      {"a<b>b</b>c", {{"a", base}, {"b", bold}, {"c", base}}},
      {"<color=#FF0000>red</color>", {{"red", red}}},
      {"<color=\"#f00\">red</color>", {{"red", red}}},
      {"<color=#FF000080><size=50>x</size>y</color>",
       {{"x", redBig}, {"y", {Color(1, 0, 0, 128 / 255.0f), false, 30}}}},
      {"<b>left open", {{"left open", bold}}},
      {"<i>x</i>", {{"<i>x</i>", base}}},
      {"a</b>", {{"a</b>", base}}},
      {"<b>x</color></b>", {{"x</color>", bold}}},
      {"<color=red>x", {{"<color=red>x", base}}},
      {"<size=-3>x", {{"<size=-3>x", base}}},
      {"<size=12px>x", {{"<size=12px>x", base}}},
      {"1 < 2 > 0", {{"1 < 2 > 0", base}}},
      {"<b></b>", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(RichText::Parse(c.text, base), c.runs);
  }
}

TEST(FontTest, JapaneseGlyphsComeFromTheFallbackFaceInBothWeights) {
  ASSERT_TRUE(Font::Fallback().loaded());
  for (bool bold : {false, true}) {
    SCOPED_TRACE(bold);
    const Font& face = Font::Get(bold);
    // FaceFor returns a reference, so comparing addresses tells which face object was chosen.
    EXPECT_EQ(&face.FaceFor(U'A'), &face);
    EXPECT_EQ(&face.FaceFor(U'\u3042'), &Font::Fallback());  // hiragana a
    EXPECT_EQ(&face.FaceFor(U'\u8ECA'), &Font::Fallback());  // kanji "car"
    // A full-width glyph is about one em wide; the missing-glyph box it replaces is narrower.
    EXPECT_NEAR(face.Advance(U'\u3042', 40), 40, 4);
    // The two glyphs come from different faces, so no kerning applies between them.
    EXPECT_EQ(face.Kerning(U'A', U'\u3042', 40), 0);
  }
  // What no face has stays with the asking face.
  EXPECT_EQ(&Font::Get(false).FaceFor(U'\U0010FFFD'), &Font::Get(false));
}

TEST_F(TextTest, MeasuresWithTheDejaVuFonts) {
  ASSERT_TRUE(Font::Get(false).loaded());
  ASSERT_TRUE(Font::Get(true).loaded());
  // At 1000 wide nothing here wraps, so the preferred height counts only the line breaks written
  // in the text.
  RectTransform& rt = Element("Label", MakeCanvas().transform(), {1000, 100});
  auto& text = rt.gameObject().AddComponent<Text>();
  text.SetFontSize(40);
  text.SetText("Play");
  float regular = text.preferredWidth();
  EXPECT_GT(regular, 60);
  EXPECT_LT(regular, 110);
  float line = text.preferredHeight();
  EXPECT_NEAR(line, Font::Get(false).LineHeight(40), 1e-3f);
  // 40 × 1.164 is 46.56.
  EXPECT_NEAR(line, 40 * 1.164f, 0.1f);

  text.SetBold(true);
  EXPECT_GT(text.preferredWidth(), regular);
  text.SetBold(false);
  text.SetFontSize(80);
  EXPECT_NEAR(text.preferredWidth(), 2 * regular, 1e-2f);
  text.SetFontSize(40);

  text.SetText("iiii");
  float narrow = text.preferredWidth();
  text.SetText("WWWW");
  EXPECT_GT(text.preferredWidth(), 2 * narrow);

  text.SetText("Play\nPlay");
  EXPECT_NEAR(text.preferredHeight(), 2 * line, 1e-3f);
  EXPECT_NEAR(text.preferredWidth(), regular, 1e-3f);
  // The spacing scales both lines, the last one included: 2 × 1.5 gives 3 line heights. Widening
  // only the gap between them would give 2.5.
  text.SetLineSpacing(1.5f);
  EXPECT_NEAR(text.preferredHeight(), 3 * line, 1e-3f);
  text.SetLineSpacing(1);

  // The tallest run sets the height of its line, and 80 is twice 40. With rich text off, the tags
  // are ordinary characters at size 40.
  text.SetText("Play <size=80>Play</size>");
  EXPECT_NEAR(text.preferredHeight(), 2 * line, 1e-3f);
  text.SetSupportRichText(false);
  EXPECT_NEAR(text.preferredHeight(), line, 1e-3f);
}

TEST_F(TextTest, WrapsAtSpacesWithinTheWidth) {
  RectTransform& rt = Element("Label", MakeCanvas().transform(), {1000, 1000});
  auto& text = rt.gameObject().AddComponent<Text>();
  text.SetFontSize(40);
  text.SetText("Drive fast and jump far");
  float whole = text.preferredWidth();
  float line = Font::Get(false).LineHeight(40);
  EXPECT_NEAR(text.preferredHeight(), line, 1e-3f);

  // Six tenths of the full width is too narrow for one line but leaves room for two.
  rt.SetSizeDelta({whole * 0.6f, 1000});
  EXPECT_NEAR(text.preferredHeight(), 2 * line, 1e-3f);
  const TextLayout& two = text.layout();
  ASSERT_EQ(two.lines.size(), 2u);
  for (const TextLayout::Line& l : two.lines) EXPECT_LE(l.width, whole * 0.6f);

  // A word wider than the box breaks between letters rather than overflowing.
  text.SetText("Unbreakable");
  rt.SetSizeDelta({text.preferredWidth() / 2, 1000});
  EXPECT_GE(text.layout().lines.size(), 2u);

  // Overflow turns wrapping off, so the same narrow box holds the word on one line.
  text.SetHorizontalOverflow(HorizontalWrapMode::Overflow);
  EXPECT_EQ(text.layout().lines.size(), 1u);
}

TEST_F(TextTest, AlignsLinesInTheRectangle) {
  RectTransform& rt = Element("Label", MakeCanvas().transform(), {500, 300});
  auto& text = rt.gameObject().AddComponent<Text>();
  text.SetFontSize(40);
  text.SetText("Go");
  float w = text.preferredWidth();
  float h = text.preferredHeight();
  // Offsets run from the rectangle's upper left corner, with top growing downwards: a lower line
  // starts at 300 - h.
  struct Case {
    TextAnchor anchor;
    float left, top;
  } cases[] = {{TextAnchor::UpperLeft, 0, 0},
               {TextAnchor::MiddleCenter, (500 - w) / 2, (300 - h) / 2},
               {TextAnchor::LowerRight, 500 - w, 300 - h}};
  for (const Case& c : cases) {
    text.alignment = c.anchor;
    ASSERT_EQ(text.layout().lines.size(), 1u);
    EXPECT_NEAR(text.layout().lines[0].left, c.left, 1e-3f);
    EXPECT_NEAR(text.layout().lines[0].top, c.top, 1e-3f);
  }
}

TEST_F(TextTest, RaisesLayoutChangedOnlyForChangesThatCanMoveItsSize) {
  RectTransform& rt = Element("Label", MakeCanvas().transform(), {500, 300});
  auto& text = rt.gameObject().AddComponent<Text>();
  int changes = 0;
  // The callback holds a reference to the counter. The connection is declared after it, so it is
  // destroyed first.
  ScopedConnection c = text.onLayoutChanged.Add([&] { ++changes; });
  text.SetText("a");
  // Setting the same text again does not count. The three changes are the first text, the size and
  // the bold flag.
  text.SetText("a");
  text.SetFontSize(20);
  text.SetBold(true);
  text.color = Color::black();
  text.alignment = TextAnchor::LowerRight;
  EXPECT_EQ(changes, 3);
}

}  // namespace
}  // namespace engine::ui
