// The Special City screen on its layouts (assets/ui/GamePlaySPCity.json, the widget EventSPCity.json
// and the icon CoinIcon.json, bound by the paths scene assembly uses): a retiring widget pays and its
// coins fly from the widget's coin to the counter; the widget's measure, coin and reward stand apart.
#include "gameplay/spcity/UISPCityGamePlayManager.h"

#include <gtest/gtest.h>

#include "engine/object/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiBind.h"
#include "engine/ui/UiLayout.h"
#include "tests/gameplay/spcity/SPCityFixture.h"

namespace Base::Brimwood {
namespace {

using engine::ui::UiBind;

/// The widget of `W` on the Special City event layout.
template <class W>
engine::Prefab EventTemplate(const char* name) {
  return {name, [](engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& root = *engine::ui::UiLayout::Load("EventSPCity", parent);
            W& widget = root.AddComponent<W>();
            widget.contentTxt = UiBind::Find<engine::ui::Text>(root, "Label");
            widget.rewardMoneyTxt = UiBind::Find<engine::ui::Text>(root, "Money/Reward");
            return root;
          }};
}

class UISPCityGamePlayManagerTest : public SPCityFixture {
 protected:
  /// The city with its screen's own parts from the layouts.
  void OpenCityOnTheLayouts() {
    OpenCity();
    engine::World::Build build(engine::World::Current());
    engine::GameObject* city = engine::ui::UiLayout::Load("GamePlaySPCity", &screen->transform());
    ASSERT_NE(city, nullptr);
    const engine::GameObject& ui = *city;
    screen->moneyUITransform = UiBind::Find<engine::ui::RectTransform>(ui, "Coins/Icon");
    screen->iconMoneyTemplate = {"CoinIcon", [](engine::Transform* parent) -> engine::GameObject& {
                                   return *engine::ui::UiLayout::Load("CoinIcon", parent);
                                 }};
    auto& events = UiBind::Find<engine::GameObject>(ui, "Events").AddComponent<EventsShowerController>();
    events.container = UiBind::Find<engine::ui::RectTransform>(ui, "Events");
    events.eventDriftMeterTemplate = EventTemplate<EventDriftMeterSPCity>("EventDriftMeterSPCity");
    events.eventAirTimeTemplate = EventTemplate<EventAirTimeSPCity>("EventAirTimeSPCity");
    screen->eventsShowerController = events;
  }
};

TEST_F(UISPCityGamePlayManagerTest, ARetiringDriftSendsFiveCoinsFromItsWidgetToTheCounter) {
  OpenCityOnTheLayouts();
  session->UpdateEvent(SubMissionGameData::ESubMissionType::Drift, 1.5f);
  session->UpdateEvent(SubMissionGameData::ESubMissionType::Drift, 2.0f);
  engine::GameObject* widget =
      screen->eventsShowerController->GetEventGo(SubMissionGameData::ESubMissionType::Drift);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(UiBind::Find<engine::ui::Text>(*widget, "Label").text(), "3.50m");
  EXPECT_EQ(UiBind::Find<engine::ui::Text>(*widget, "Money/Reward").text(), "+17");
  StepSeconds(0.6);  // slid into place
  const engine::Vector3 from = UiBind::Find<engine::Transform>(*widget, "Money/Icon").position();
  const int before = progress().GetUserCoin();
  ASSERT_TRUE(RunUntil([&] { return progress().GetUserCoin() != before; }, 3 * 60));
  EXPECT_EQ(progress().GetUserCoin(), before + 17);
  ASSERT_EQ(FlyingIcons(), UISPCityGamePlayManager::kEventIcons);
  std::vector<engine::Ref<engine::Transform>> icons;
  for (const auto& child : screen->gameObject().children())
    if (child->name() == "CoinIcon") icons.emplace_back(child->transform());
  for (const auto& icon : icons)
    EXPECT_LT((icon->position() - from).magnitude(), 1);  // all start at the coin
  StepSeconds(UISPCityGamePlayManager::kIconFlightSeconds - 0.05);
  const engine::Vector3 counter = screen->moneyUITransform->position();
  ASSERT_TRUE(icons.front());
  const float way = (counter - from).magnitude();
  const float firstLeft = (counter - icons.front()->position()).magnitude();
  const float lastLeft = (counter - icons.back()->position()).magnitude();
  EXPECT_LT(firstLeft, way * 0.1f);             // the first has nearly arrived
  EXPECT_GT(lastLeft, firstLeft + way * 0.2f);  // the last took off 0.4 s later
  StepSeconds(0.4 + 0.1);
  EXPECT_EQ(FlyingIcons(), 0);
}

// The widget's coin stands left of its reward, the reward fits its box, and the measure ends before them.
TEST_F(UISPCityGamePlayManagerTest, AnEventWidgetsMeasureCoinAndRewardStandApart) {
  OpenCityOnTheLayouts();
  session->UpdateEvent(SubMissionGameData::ESubMissionType::AirTime, 12.5f);
  engine::GameObject* widget =
      screen->eventsShowerController->GetEventGo(SubMissionGameData::ESubMissionType::AirTime);
  ASSERT_NE(widget, nullptr);
  StepSeconds(0.6);  // slid into place
  const auto rect = [&](const char* path) {
    return UiBind::Find<engine::ui::RectTransform>(*widget, path).worldRect();
  };
  const engine::ui::Rect label = rect("Label"), money = rect("Money"), icon = rect("Money/Icon"),
                         reward = rect("Money/Reward");
  const auto& rewardText = UiBind::Find<engine::ui::Text>(*widget, "Money/Reward");
  ASSERT_EQ(rewardText.text(), "+1250");
  EXPECT_LE(icon.x + icon.width, reward.x) << "the coin covers the reward's first characters";
  EXPECT_LE(rewardText.preferredWidth(), reward.width) << "the reward runs out of its box";
  EXPECT_LE(label.x + label.width, money.x) << "the measure runs under the coin";
  EXPECT_LE(UiBind::Find<engine::ui::Text>(*widget, "Label").preferredWidth(), label.width);
  const engine::ui::Rect panel = dynamic_cast<engine::ui::RectTransform&>(widget->transform()).worldRect();
  EXPECT_LE(money.x + money.width, panel.x + panel.width);
}

}  // namespace
}  // namespace Base::Brimwood
