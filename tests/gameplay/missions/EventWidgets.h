// Event widget templates for tests: a 300 × 60 element with the widget, its label and (for the Special
// City widgets) its reward label, and a stack that holds the plain widgets.
#pragma once

#include "engine/object/Prefab.h"
#include "engine/object/World.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/missions/EventAirTime.h"
#include "gameplay/missions/EventDriftMeter.h"
#include "gameplay/missions/EventNitroMeter.h"
#include "gameplay/missions/EventNitroPicker.h"
#include "gameplay/missions/EventObstacleCrash.h"
#include "gameplay/missions/EventPerfectLevel.h"
#include "gameplay/missions/EventRaceTime.h"
#include "gameplay/missions/EventsShowerController.h"

namespace Base::Brimwood {

// Builds event widgets in code, so that tests need no authored assets. Widget wraps a factory in a
// prefab, and EventStack fills a shower controller with one such prefab for each plain kind.
// Nothing is created from a template until it is instantiated, so a test can replace one before
// the first report of its kind. The height is shared because the stack moves older widgets down by
// it.
inline constexpr float kWidgetHeight = 60;

template <class W>
engine::Prefab Widget(const char* name) {
  // The factory keeps the name as a bare pointer, so the text must outlive the prefab; string
  // literals do.
  return {name, [name](engine::Transform* parent) -> engine::GameObject& {
            engine::GameObject& object = engine::ui::CreateUiObject(name, parent);
            static_cast<engine::ui::RectTransform&>(object.transform()).SetSizeDelta({300, kWidgetHeight});
            W& widget = object.AddComponent<W>();
            widget.contentTxt =
                engine::ui::CreateUiObject("Label", &object.transform()).AddComponent<engine::ui::Text>();
            // Decided at compile time: a widget type with a rewardMoneyTxt member gets a second
            // label, and for other types this branch is dropped.
            if constexpr (requires { widget.rewardMoneyTxt; })
              widget.rewardMoneyTxt =
                  engine::ui::CreateUiObject("Reward", &object.transform()).AddComponent<engine::ui::Text>();
            return object;
          }};
}

/// A 300 × 400 stack under `parent` with every plain widget template.
inline EventsShowerController& EventStack(engine::Transform* parent) {
  engine::GameObject& stack = engine::ui::CreateUiObject("Events", parent);
  auto& rect = static_cast<engine::ui::RectTransform&>(stack.transform());
  rect.SetSizeDelta({300, 400});
  auto& shower = stack.AddComponent<EventsShowerController>();
  // The container and the templates are set after the component is added, so they must be complete
  // before the first ShowContent.
  shower.container = rect;
  shower.eventNitroMeterTemplate = Widget<EventNitroMeter>("NitroMeter");
  shower.eventNitroPickerTemplate = Widget<EventNitroPicker>("NitroPicker");
  shower.eventAirTimeTemplate = Widget<EventAirTime>("AirTime");
  shower.eventObstacleCrashTemplate = Widget<EventObstacleCrash>("ObstacleCrash");
  shower.eventRaceTimeTemplate = Widget<EventRaceTime>("RaceTime");
  shower.eventPerfectLevelTemplate = Widget<EventPerfectLevel>("PerfectLevel");
  shower.eventDriftMeterTemplate = Widget<EventDriftMeter>("DriftMeter");
  return shower;
}

}  // namespace Base::Brimwood
