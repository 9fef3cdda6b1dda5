/*
 * Checks that a row sized to its label follows a text change straight away. Both refreshers go
 * through the same row, built by a template, and the rich text one must also switch rich text on.
 */
#include "core/ContentFitterRefresh.h"

#include <gtest/gtest.h>

#include "core/ContentFitterRichTextRefresh.h"
#include "engine/object/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

namespace Base {
namespace {

class ContentFitterRefreshTest : public engine::ui::UiFixture {
 protected:
  /// A row sized to its label by a group and a fitter, with a refresher of type T on the row.
  template <class T>
  T& Row() {
    engine::World::Build build(world());
    auto& row = Element("Row", MakeCanvas().transform(), {10, 10});
    auto& group = row.gameObject().AddComponent<engine::ui::HorizontalLayoutGroup>();
    // Ten on the left and ten on the right make the 20 added to the label's width in the checks.
    group.padding = {10, 10, 0, 0};
    auto& fitter = row.gameObject().AddComponent<engine::ui::ContentSizeFitter>();
    fitter.horizontalFit = engine::ui::ContentSizeFitter::FitMode::PreferredSize;
    label = &Element("Label", row, {10, 10}).gameObject().AddComponent<engine::ui::Text>();
    // Keeps the label on one line, so its preferred width is that of the whole text.
    label->SetHorizontalOverflow(engine::ui::HorizontalWrapMode::Overflow);
    rowRect = &row;
    auto& refresher = row.gameObject().AddComponent<T>();
    refresher.contentText = label;
    return refresher;
  }

  engine::ui::Text* label = nullptr;
  engine::ui::RectTransform* rowRect = nullptr;
};

TEST_F(ContentFitterRefreshTest, LabelChangeResizesTheRowAtOnce) {
  Row<ContentFitterRefresh>();
  // Lets the first layout settle, so the later width comes from the text change.
  StepFrames(1);
  label->SetText("1,234,567 coins");
  // No frame is stepped after SetText, so a refresh put off to the next frame would fail here.
  EXPECT_NEAR(rowRect->rect().width, label->preferredWidth() + 20, 1e-3f);
}

TEST_F(ContentFitterRefreshTest, RichTextRefresherTurnsRichTextOnAndRefreshesToo) {
  Row<ContentFitterRichTextRefresh>();
  StepFrames(1);
  EXPECT_TRUE(label->supportRichText());
  label->SetText("<b>Level 3</b>");
  EXPECT_NEAR(rowRect->rect().width, label->preferredWidth() + 20, 1e-3f);
}

}  // namespace
}  // namespace Base
