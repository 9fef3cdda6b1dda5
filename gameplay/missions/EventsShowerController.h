// The stack of gameplay event widgets at the side of the gameplay screen: up to three, newest on top,
// repeated reports of one kind merged into one growing counter.
#pragma once

#include <vector>

#include "data/catalogue/SubMissionGameData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"

namespace Base::Brimwood {

class EventContentController;

class EventsShowerController : public engine::Behaviour {
 public:
  /// Where the widgets stack; its width is how far off screen they slide in from and out to.
  engine::Ref<engine::ui::RectTransform> container;
  // Which templates a screen holds decides between the plain and the Special City widgets.
  engine::Prefab eventNitroMeterTemplate;
  engine::Prefab eventNitroPickerTemplate;
  engine::Prefab eventAirTimeTemplate;
  engine::Prefab eventObstacleCrashTemplate;
  engine::Prefab eventRaceTimeTemplate;
  engine::Prefab eventPerfectLevelTemplate;
  engine::Prefab eventDriftMeterTemplate;
  /// The live widgets, oldest first.
  std::vector<engine::Ref<EventContentController>> eventGOs;

  static constexpr int kMaxWidgets = 3;
  static constexpr float kSlideSeconds = 0.5f;

  /// Adds `value` to the kind's live widget, creating one first; RaceTime, PerfectLevel and other kinds
  /// show nothing.
  void ShowContent(SubMissionGameData::ESubMissionType missionType, float value);
  /// Slides a retiring widget out and drops it from the stack.
  void DeactiveEvent(EventContentController& widget);
  /// The live widget's object of that kind, or nullptr.
  engine::GameObject* GetEventGo(SubMissionGameData::ESubMissionType missionType) const;

 private:
  EventContentController* Find(SubMissionGameData::ESubMissionType missionType) const;
  /// A new widget of the kind slid in at the top of the stack, or nullptr for a kind without one.
  EventContentController* Create(SubMissionGameData::ESubMissionType missionType);
  float Width() const;
};

}  // namespace Base::Brimwood
