// The Car Jump result screens stand over the gameplay screen, whose rating banner stays up after the
// landing: their panels must hide whatever lies behind them.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiBind.h"
#include "engine/ui/UiLayout.h"
#include "tests/support/EngineFixture.h"

namespace scenes::results {
namespace {

using JumpResultPanelsTest = testing_support::EngineFixture;

TEST_F(JumpResultPanelsTest, EveryJumpResultPanelIsOpaque) {
  for (const char* layout : {"JumpSuccess", "BonusJump", "JumpFail"}) {
    SCOPED_TRACE(layout);
    const engine::GameObject* root = engine::ui::UiLayout::Load(layout, nullptr);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(engine::ui::UiBind::Find<engine::ui::Image>(*root, "Panel").color.a, 1.0f);
  }
  EXPECT_FALSE(log().ContainsFragment("UiLayout"));
}

}  // namespace
}  // namespace scenes::results
