// With a banner at the bottom of the screen, every button of every screen and popup stays pressable: a touch
// at each button's centre finds the button, through a strip where the banner is drawn, and no button
// reaches into that strip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsBannerArea.h"
#include "ads/AdsSettings.h"
#include "ads/BannerArea.h"
#include "core/UIAnim.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "scenes/menu/MenuScreens.h"
#include "scenes/results/ResultScreens.h"
#include "tests/support/ServicesFixture.h"

namespace scenes {
namespace {

using menu::ScreenEntry;

/// The banner's share of the screen height: the strip the menu's placeholder measures on the 1920×1080
/// interface (1080 ÷ 6.8, 158 units), rounded up.
constexpr float kBannerShare = 160.0f / 1080.0f;

class BannerSafeLayoutTest : public testing_support::ServicesFixture {
 protected:
  BannerSafeLayoutTest() : settings_(Base::Ads::AdsSettings::Required()) {
    Base::Ads::AdsSettings::Required().useBanner = Base::Ads::AdMediation::ADMOB;
    engine::CreateGameObject("EventSystem").AddComponent<engine::ui::EventSystem>();
    engine::GameObject& canvas = engine::ui::CreateUiObject("MenuCanvas");
    canvas.AddComponent<engine::ui::Canvas>().sortingOrder = 10;
    canvas_ = &canvas.transform();
    // Where the banner is drawn: above the screens, taking every touch that lands on it.
    engine::GameObject& strip = engine::ui::CreateUiObject("BannerStrip");
    strip.AddComponent<engine::ui::Canvas>().sortingOrder = 950;
    engine::GameObject& banner = engine::ui::CreateUiObject("Banner", &strip.transform());
    auto& rect = static_cast<engine::ui::RectTransform&>(banner.transform());
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({1, kBannerShare});
    rect.SetSizeDelta({0, 0});
    banner.AddComponent<engine::ui::Image>().raycastTarget = true;
    banner_ = rect;
  }
  ~BannerSafeLayoutTest() override { Base::Ads::AdsSettings::Required() = settings_; }

  engine::Transform* canvas_ = nullptr;
  engine::Ref<engine::ui::RectTransform> banner_;

 private:
  Base::Ads::AdsSettings settings_;
};

std::vector<ScreenEntry> ScreensAndPopups() {
  std::vector<ScreenEntry> entries;
  for (auto list : {menu::MenuScreens(), menu::RegistryPopups(), results::ResultScreens()})
    for (const ScreenEntry& entry : list)
      if (entry.kind == menu::ScreenKind::Screen || entry.kind == menu::ScreenKind::Popup)
        entries.push_back(entry);
  return entries;
}

TEST_F(BannerSafeLayoutTest, EveryButtonOfEveryScreenIsPressableWithABannerShown) {
  const std::vector<ScreenEntry> entries = ScreensAndPopups();
  ASSERT_FALSE(entries.empty());
  for (const ScreenEntry& entry : entries) {
    SCOPED_TRACE(std::string(entry.name));
    engine::GameObject& root = menu::BuildScreen(entry, canvas_);
    Settle(1);
    if (Base::UIAnim* anim = root.GetComponent<Base::UIAnim>()) {
      anim->Show();
      anim->CompleteAnimation();
    }
    Base::Ads::BannerArea::OnArea(kBannerShare, Base::Ads::BannerPos::BottomCenter);
    Settle(1);
    engine::ui::Canvas::ForceUpdateCanvases();
    const float stripTop = banner_->worldRect().yMax();
    int reached = 0;
    for (engine::ui::Button* button : root.GetComponentsInChildren<engine::ui::Button>()) {
      if (!button->IsInteractable()) continue;
      SCOPED_TRACE(button->gameObject().name());
      const auto& rect = static_cast<const engine::ui::RectTransform&>(button->transform());
      EXPECT_GE(rect.worldRect().y, stripTop - 0.5f);
      // The touch at the button's centre lands on the screen, not on the banner. (What it finds there may be
      // another button of the same place that the screen's controller would show instead.)
      const engine::Vector2 centre = rect.worldRect().center();
      const engine::Vector2 screen = engine::ui::Canvas::screenSize();
      // Buttons of a list scrolled out of view are not on the screen at all.
      if (centre.x < 0 || centre.y < 0 || centre.x > screen.x || centre.y > screen.y) continue;
      const engine::ui::Graphic* hit = engine::ui::EventSystem::Raycast(centre);
      ASSERT_NE(hit, nullptr);
      EXPECT_NE(&hit->gameObject(), &banner_->gameObject());
      ++reached;
    }
    if (entry.kind == menu::ScreenKind::Screen) {
      EXPECT_GT(reached, 0);
    }
    Base::Ads::BannerArea::OnArea(0, Base::Ads::BannerPos::None);
    engine::DestroyImmediate(root);
    Settle(1);
  }
}

TEST_F(BannerSafeLayoutTest, OnlyTheEdgeOnTheBannersSideMoves) {
  engine::GameObject& area = engine::ui::CreateUiObject("Area", canvas_);
  auto& rect = static_cast<engine::ui::RectTransform&>(area.transform());
  rect.SetAnchorMin({0, 0});
  rect.SetAnchorMax({1, 1});
  auto& safe = area.AddComponent<Base::Ads::AdsBannerArea>();
  safe.SetArea(0.1f, Base::Ads::BannerPos::BottomCenter);
  safe.SetArea(0.1f, Base::Ads::BannerPos::TopCenter);
  EXPECT_FLOAT_EQ(rect.anchorMin().y, 0.1f);
  EXPECT_FLOAT_EQ(rect.anchorMax().y, 0.9f);
  safe.SetArea(0.1f, Base::Ads::BannerPos::None);
  EXPECT_FLOAT_EQ(rect.anchorMin().y, 0);
  EXPECT_FLOAT_EQ(rect.anchorMax().y, 1);
  Base::Ads::AdsSettings::Required().useBanner = Base::Ads::AdMediation::NONE;
  safe.SetArea(0.1f, Base::Ads::BannerPos::BottomCenter);
  EXPECT_FLOAT_EQ(rect.anchorMin().y, 0);
}

}  // namespace
}  // namespace scenes
