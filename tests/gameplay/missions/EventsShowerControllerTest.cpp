// The event widgets' stack: one growing counter per kind, at most three, newest on top, retired three
// seconds after the last report (the session hears the total), labels by kind.
#include "gameplay/missions/EventsShowerController.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/object/World.h"
#include "engine/ui/Canvas.h"
#include "gameplay/missions/EventAirTimeSPCity.h"
#include "gameplay/missions/EventDriftMeterSPCity.h"
#include "gameplay/session/GameManager.h"
#include "tests/gameplay/missions/EventWidgets.h"
#include "tests/support/EngineFixture.h"

namespace Base::Brimwood {
namespace {

using Kind = SubMissionGameData::ESubMissionType;

/// A session that only records the widgets that closed.
class HideRecorder : public GameManager {
 public:
  // Kind and final total of each closed widget, in closing order.
  std::vector<std::pair<Kind, float>> hidden;
  void HideEvent(Kind type, float value) override { hidden.emplace_back(type, value); }
};

// Feeds reports to a stack under a canvas and reads back its labels, its order and the totals it
// hands to the recording session. Time moves only through StepFrames and StepSeconds, so sliding
// and retiring can be checked at chosen moments.
class EventsShowerControllerTest : public testing_support::EngineFixture {
 protected:
  EventsShowerControllerTest() {
    session = &engine::CreateGameObject("Session").AddComponent<HideRecorder>();
    engine::GameObject& canvas = engine::ui::CreateUiObject("Canvas");
    canvas.AddComponent<engine::ui::Canvas>();
    shower = &EventStack(&canvas.transform());
  }

  std::string Label(Kind kind) const {
    engine::GameObject* widget = shower->GetEventGo(kind);
    return widget ? widget->GetComponent<EventContentController>()->contentTxt->text() : "<none>";
  }
  // Kinds run from oldest to newest, the reverse of the order on screen, where the newest is on
  // top.
  std::vector<Kind> Stack() const {
    std::vector<Kind> kinds;
    for (const auto& widget : shower->eventGOs) kinds.push_back(widget->missionType);
    return kinds;
  }

  HideRecorder* session = nullptr;
  EventsShowerController* shower = nullptr;
};

TEST_F(EventsShowerControllerTest, RepeatedReportsOfAKindGrowOneWidget) {
  shower->ShowContent(Kind::Drift, 1.5f);
  StepFrames(3);
  shower->ShowContent(Kind::Drift, 2.0f);
  EXPECT_EQ(shower->eventGOs.size(), 1u);
  // 1.5 and 2.0 add up in the one widget to 3.50.
  EXPECT_EQ(Label(Kind::Drift), "3.50m");
}

TEST_F(EventsShowerControllerTest, EachKindHasItsLabel) {
  // The air time 1.256 is rounded to 1.26, while the pick-up count 2.7 is cut down to 2.
  const std::vector<std::tuple<Kind, float, std::string>> cases = {
      {Kind::NitroMeter, 2.5f, "x2.50m"}, {Kind::NitroPickup, 2.7f, "x2"}, {Kind::AirTime, 1.256f, "1.26s"},
      {Kind::ObstacleCrash, 3, "x3"},     {Kind::Drift, 12.6f, "12.60m"},
  };
  // Five kinds pass through a stack that holds three, so early ones are pushed out on the way;
  // each label is read straight after its own report, while that widget is the newest.
  for (const auto& [kind, value, label] : cases) {
    shower->ShowContent(kind, value);
    EXPECT_EQ(Label(kind), label);
  }
}

TEST_F(EventsShowerControllerTest, RaceTimeAndPerfectRunShowNoWidgetButHaveLabels) {
  shower->ShowContent(Kind::RaceTime, 65);
  shower->ShowContent(Kind::PerfectLevel, 1);
  EXPECT_TRUE(shower->eventGOs.empty());
  // The stack makes no widget for these kinds, so their templates are instantiated directly to
  // reach the labels. 65 seconds reads as 1 minute and 5 seconds.
  engine::GameObject& race = engine::Instantiate(shower->eventRaceTimeTemplate);
  race.GetComponent<EventContentController>()->UpdateValue(65);
  EXPECT_EQ(race.GetComponent<EventContentController>()->contentTxt->text(), "x01:05s");
  engine::GameObject& perfect = engine::Instantiate(shower->eventPerfectLevelTemplate);
  perfect.GetComponent<EventContentController>()->UpdateValue(1);
  EXPECT_EQ(perfect.GetComponent<EventContentController>()->contentTxt->text(), "x1");
}

TEST_F(EventsShowerControllerTest, TheNewestSlidesInOnTopAndPushesTheOthersDown) {
  shower->ShowContent(Kind::NitroMeter, 1);
  engine::Transform& first = shower->GetEventGo(Kind::NitroMeter)->transform();
  EXPECT_EQ(first.localPosition().x, 300);  // starts off to the right by the stack's width
  // Half a second is enough for the slide to finish, which the exact comparison below depends on.
  StepSeconds(0.5);
  EXPECT_EQ(first.localPosition(), (engine::Vector3{0, 0, 0}));
  shower->ShowContent(Kind::AirTime, 1);
  StepSeconds(0.5);
  // One newer widget above it moves the first one down by one widget height, to y = -60.
  EXPECT_EQ(first.localPosition().y, -kWidgetHeight);
  EXPECT_EQ(shower->GetEventGo(Kind::AirTime)->transform().localPosition(), (engine::Vector3{0, 0, 0}));
}

TEST_F(EventsShowerControllerTest, AFourthKindRetiresTheOldestAtOnce) {
  shower->ShowContent(Kind::NitroMeter, 1);
  shower->ShowContent(Kind::AirTime, 0.5f);
  shower->ShowContent(Kind::Drift, 4);
  // Taken before the fourth report, since afterwards the widget is no longer in the list; the
  // reference also tells later when the object is gone.
  engine::Ref<EventContentController> oldest = shower->eventGOs.front();
  shower->ShowContent(Kind::ObstacleCrash, 1);
  EXPECT_EQ(Stack(), (std::vector<Kind>{Kind::AirTime, Kind::Drift, Kind::ObstacleCrash}));
  EXPECT_FALSE(oldest->isActive);
  // The session hears the total of 1 at once, before the widget has faded out.
  EXPECT_EQ(session->hidden, (std::vector<std::pair<Kind, float>>{{Kind::NitroMeter, 1}}));
  StepSeconds(1.1);
  EXPECT_FALSE(oldest);  // faded out and gone
}

TEST_F(EventsShowerControllerTest, AWidgetRetiresThreeSecondsAfterItsLastReport) {
  shower->ShowContent(Kind::Drift, 2);
  StepSeconds(2);
  shower->ShowContent(Kind::Drift, 3);
  // Now 4.9 s after the first report but 2.9 s after the second. A timer that ignored the second
  // report would have closed the widget at 3 s.
  StepSeconds(2.9);
  EXPECT_EQ(Stack(), (std::vector<Kind>{Kind::Drift}));
  EXPECT_TRUE(session->hidden.empty());
  StepSeconds(0.2);
  EXPECT_TRUE(shower->eventGOs.empty());
  // One closing call carries the sum, 2 + 3 = 5.
  EXPECT_EQ(session->hidden, (std::vector<std::pair<Kind, float>>{{Kind::Drift, 5}}));
  shower->ShowContent(Kind::Drift, 1);  // a new widget, from 0
  EXPECT_EQ(Label(Kind::Drift), "1.00m");
}

TEST_F(EventsShowerControllerTest, SpecialCityWidgetsShowTheCoinsTheyWillPay) {
  // Swapped before the first report, because widgets are made from the template set at that
  // moment.
  shower->eventDriftMeterTemplate = Widget<EventDriftMeterSPCity>("DriftMeterSPCity");
  shower->eventAirTimeTemplate = Widget<EventAirTimeSPCity>("AirTimeSPCity");
  shower->ShowContent(Kind::Drift, 12.6f);
  shower->ShowContent(Kind::AirTime, 1.25f);
  // The two widget types are looked up separately, each for its own reward label.
  auto reward = [&](Kind kind) {
    engine::GameObject* widget = shower->GetEventGo(kind);
    if (auto* drift = widget->GetComponent<EventDriftMeterSPCity>()) return drift->rewardMoneyTxt->text();
    return widget->GetComponent<EventAirTimeSPCity>()->rewardMoneyTxt->text();
  };
  EXPECT_EQ(Label(Kind::Drift), "12.60m");
  // 12.6 m at 5 coins a metre makes 63, and 1.25 s at 100 coins a second makes 125.
  EXPECT_EQ(reward(Kind::Drift), "+63");
  EXPECT_EQ(reward(Kind::AirTime), "+125");
}

}  // namespace
}  // namespace Base::Brimwood
