/*
 * Turns gameplay reports into a short stack of widgets. ShowContent looks for a live widget of the
 * kind, has Create build one when there is none, and adds the value to it. A widget that retires
 * calls back into DeactiveEvent, which slides it out and takes it off the list. eventGOs is the
 * shared state: its order gives the age of the widgets, and being in it is what makes a widget
 * receive further reports.
 */
#include "gameplay/missions/EventsShowerController.h"

#include <algorithm>
#include <array>

#include "engine/log/Debug.h"
#include "engine/object/World.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "gameplay/missions/EventContentController.h"

namespace Base::Brimwood {
namespace {

using Kind = SubMissionGameData::ESubMissionType;

/// The kinds that have a widget, and its template.
struct TemplateRow {
  Kind kind;
  // A pointer to member, so one table serves each shower and Create reads the template from its
  // own instance.
  engine::Prefab EventsShowerController::*prefab;
};
// A kind without a row gets no widget. A new row also needs the array size raised.
constexpr std::array<TemplateRow, 5> kTemplates = {{
    {Kind::NitroMeter, &EventsShowerController::eventNitroMeterTemplate},
    {Kind::NitroPickup, &EventsShowerController::eventNitroPickerTemplate},
    {Kind::AirTime, &EventsShowerController::eventAirTimeTemplate},
    {Kind::ObstacleCrash, &EventsShowerController::eventObstacleCrashTemplate},
    {Kind::Drift, &EventsShowerController::eventDriftMeterTemplate},
}};

}  // namespace

void EventsShowerController::ShowContent(Kind missionType, float value) {
  EventContentController* widget = Find(missionType);
  if (widget == nullptr) widget = Create(missionType);
  if (widget != nullptr) widget->UpdateValue(value);
}

EventContentController* EventsShowerController::Create(Kind missionType) {
  const auto row = std::find_if(kTemplates.begin(), kTemplates.end(),
                                [&](const TemplateRow& r) { return r.kind == missionType; });
  // ShowContent accepts nullptr, so a report without a row, container or usable template is
  // dropped quietly.
  if (row == kTemplates.end() || !container) return nullptr;
  const engine::Prefab& prefab = this->*(row->prefab);
  if (!prefab.build) return nullptr;
  engine::GameObject& object = engine::Instantiate(prefab, container.get());
  auto* widget = object.GetComponent<EventContentController>();
  if (widget == nullptr) {
    engine::Debug::LogError("[EventsShower] " + prefab.name + " has no EventContentController");
    engine::Destroy(object);
    return nullptr;
  }
  widget->Init(*this);
  // Starts one container width to the right of its resting place at the origin.
  object.transform().SetLocalPosition({Width(), 0, 0});
  engine::DOLocalMove(object.transform(), {0, 0, 0}, kSlideSeconds).SetEase(engine::Ease::Linear);
  eventGOs.emplace_back(widget);
  // The new widget is already counted: the fourth makes 4 > 3 and retires the first. Deactive
  // erases that one from eventGOs through DeactiveEvent, so this must come before the loop below,
  // not inside it.
  if (static_cast<int>(eventGOs.size()) > kMaxWidgets) {
    if (EventContentController* oldest = eventGOs.front().get()) oldest->Deactive();
  }
  for (const engine::Ref<EventContentController>& earlier : eventGOs) {
    if (!earlier || earlier.get() == widget) continue;
    engine::Transform& t = earlier->transform();
    const auto* rect = dynamic_cast<const engine::ui::RectTransform*>(&t);
    // Each earlier widget moves down by its own height to free the top place: one resting at 0
    // with a height of 80 goes to -80.
    const float to = t.localPosition().y - (rect ? rect->rect().height : 0);
    // Only y: a widget still sliding in keeps its own horizontal move.
    engine::Ref<engine::Transform> moved = t;
    engine::Tweens::To([moved] { return moved->localPosition().y; },
                       [moved](float y) {
                         engine::Vector3 p = moved->localPosition();
                         moved->SetLocalPosition({p.x, y, p.z});
                       },
                       to, kSlideSeconds)
        .SetEase(engine::Ease::Linear)
        .SetTarget(engine::Ref<engine::Object>(t));
  }
  return widget;
}

void EventsShowerController::DeactiveEvent(EventContentController& widget) {
  engine::Transform& t = widget.transform();
  engine::DOLocalMove(t, {Width(), t.localPosition().y, 0}, kSlideSeconds).SetEase(engine::Ease::Linear);
  engine::DOScale(t, engine::Vector3{2, 2, 0}, kSlideSeconds);
  // Dropped at once, while the slide still runs, so the next report of this kind starts a fresh
  // widget and a fresh total. Empty references are cleared out along the way.
  std::erase_if(eventGOs,
                [&](const engine::Ref<EventContentController>& w) { return !w || w.get() == &widget; });
}

engine::GameObject* EventsShowerController::GetEventGo(Kind missionType) const {
  EventContentController* widget = Find(missionType);
  return widget ? &widget->gameObject() : nullptr;
}

EventContentController* EventsShowerController::Find(Kind missionType) const {
  for (const engine::Ref<EventContentController>& widget : eventGOs) {
    if (widget && widget->missionType == missionType) return widget.get();
  }
  return nullptr;
}

float EventsShowerController::Width() const {
  return container ? container->rect().width : 0;
}

}  // namespace Base::Brimwood
