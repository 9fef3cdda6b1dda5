// The test-ad card over a stand-in ad: its texts and countdown, the close button once the ad may be
// closed, an early close through it by pointer or by keys (a rewarded ad then pays nothing), an ad
// played to its end; and the strips of the banner and the medium rectangle at their places.
#include "ads/TestAdCard.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/app/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBind.h"
#include "tests/ads/AdsFixture.h"

namespace Base::Ads {
namespace {

using engine::ui::Button;
using engine::ui::Text;
using engine::ui::UiBind;
using sdk::Latency;
using sdk::Outcome;

class TestAdCardTest : public AdsFixture {
 protected:
  TestAdCardTest() {
    canvas_ = &engine::ui::CreateUiObject("Canvas");
    canvas_->AddComponent<engine::ui::Canvas>();
    engine::CreateGameObject("EventSystem").AddComponent<engine::ui::EventSystem>();
    engine::CreateGameObject("AdCard").AddComponent<TestAdCard>();
  }
  engine::GameObject* Card() { return UiBind::TryFind<engine::GameObject>(*canvas_, "TestAdCard"); }
  /// The banner strips on the canvas, by their label.
  std::map<std::string, engine::ui::RectTransform*> Strips() {
    std::map<std::string, engine::ui::RectTransform*> strips;
    for (int i = 0; i < canvas_->transform().childCount(); ++i) {
      engine::GameObject& child = canvas_->transform().GetChild(i).gameObject();
      if (child.name() != "TestAdBanner") continue;
      strips[UiBind::Find<Text>(child, "Label").text()] = child.GetComponent<engine::ui::RectTransform>();
    }
    return strips;
  }

 private:
  engine::GameObject* canvas_ = nullptr;
};

TEST_F(TestAdCardTest, TheCardCountsDownAndItsCloseButtonEndsARewardedAdWithoutReward) {
  enum class Close { Never, Pointer, Keys };
  struct Case {
    const char* name;
    Close close;
  };
  for (Case c : {Case{"closed early with the pointer", Close::Pointer},
                 Case{"closed early from the keyboard or a gamepad", Close::Keys},
                 Case{"watched to the end", Close::Never}}) {
    SCOPED_TRACE(c.name);
    Init();
    ironSdk().unit("rewardedVideo").show.Repeat(Outcome::Success(Latency::UnscaledSeconds(8)));
    ironSdk().unit("rewardedVideo").closableAfterSeconds = 3;
    Heard heard;
    AdsManager::ShowVideoReward(heard.callback(), "Revive", "default");
    ASSERT_TRUE(SettleUntil([&] { return heard.Has(AdEvent::Show) && ironSdk().showing(); }));
    Settle(2);
    const engine::GameObject* card = Card();
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(UiBind::Find<Text>(*card, "Panel/Title").text(), "Test Ad");
    EXPECT_EQ(UiBind::Find<Text>(*card, "Panel/Network").text(), "ironSource · rewardedVideo");
    EXPECT_EQ(UiBind::Find<Text>(*card, "Panel/Countdown").text(), "8");
    Button& close = UiBind::Find<Button>(*card, "Panel/BtnClose");
    EXPECT_FALSE(close.gameObject().activeInHierarchy());
    StepSeconds(3);
    EXPECT_EQ(UiBind::Find<Text>(*card, "Panel/Countdown").text(), "5");
    ASSERT_TRUE(close.gameObject().activeInHierarchy());
    const bool early = c.close != Close::Never;
    if (c.close == Close::Pointer) {
      EXPECT_TRUE(engine::ui::Click(close));
    }
    if (c.close == Close::Keys) {
      // The card's one button is all the selection can reach.
      engine::ui::EventSystem& events = *engine::ui::EventSystem::current();
      events.Navigate(engine::ui::MoveDirection::Down);
      EXPECT_EQ(events.selected(), &close);
      EXPECT_TRUE(events.Submit());
    }
    Settle(early ? 30 : 360);
    EXPECT_EQ(heard.Has(AdEvent::ShowSuccess), !early);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);  // the ad gave the game back
    EXPECT_FALSE(ironSdk().showing());
    EXPECT_EQ(Card(), nullptr);
    AdsManager::lastTimeShowAd = engine::Time::unscaledTicks();
  }
  EXPECT_EQ(ironSdk().completions("rewardedVideo"), 1);
}

TEST_F(TestAdCardTest, TheBannerAndTheMediumRectangleAreStripsAtTheirPlaces) {
  settings().useBanner = AdMediation::ADMOB;
  Init();
  AdsManager::InitBanner();
  ASSERT_TRUE(SettleUntil([&] { return !admobSdk().banners().empty(); }));
  Settle(1);
  auto strips = Strips();
  ASSERT_EQ(strips.size(), 1u);
  ASSERT_TRUE(strips.contains("Test Banner · admob"));
  // A 1280 × 90-unit strip at the foot of a 1280 × 720 screen, on a 1920 × 1080 canvas.
  const engine::ui::RectTransform& strip = *strips["Test Banner · admob"];
  EXPECT_FLOAT_EQ(strip.anchoredPosition().y, -(720 - 90) * 1.5f);
  EXPECT_FLOAT_EQ(strip.sizeDelta().x, 1920);
  EXPECT_FLOAT_EQ(strip.sizeDelta().y, 90 * 1.5f);

  AdsManager::ShowMrec(BannerPos::LeftCenter, {}, true);
  ASSERT_TRUE(SettleUntil([&] { return Strips().contains("Test Medium Rectangle · admob"); }));
  strips = Strips();
  EXPECT_EQ(strips.size(), 1u);  // the small banner went for the rectangle
  const engine::ui::RectTransform& card = *strips["Test Medium Rectangle · admob"];
  EXPECT_FLOAT_EQ(card.anchoredPosition().x, 0);
  EXPECT_FLOAT_EQ(card.anchoredPosition().y, -235 * 1.5f);
  EXPECT_FLOAT_EQ(card.sizeDelta().x, 300 * 1.5f);
  AdsManager::HideMrec(true);
  Settle(1);
  strips = Strips();
  EXPECT_EQ(strips.size(), 1u);
  EXPECT_TRUE(strips.contains("Test Banner · admob"));
}

}  // namespace
}  // namespace Base::Ads
