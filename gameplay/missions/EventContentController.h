// One gameplay event widget at the side of the screen: the running total of one report kind, retired
// three seconds after its last update (the session hears it close, which pays in Special City).
#pragma once

#include <string>

#include "data/catalogue/SubMissionGameData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace Base::Brimwood {

class EventsShowerController;

class EventContentController : public engine::Behaviour {
 public:
  SubMissionGameData::ESubMissionType missionType = SubMissionGameData::ESubMissionType::None;
  engine::Ref<engine::ui::Text> contentTxt;
  /// Seconds since the last update.
  float timeDeactive = 0;
  float currentValue = 0;
  bool isActive = false;
  engine::Ref<EventsShowerController> container;

  static constexpr float kLifetime = 3;
  static constexpr float kFadeSeconds = 1;

  void Init(EventsShowerController& shower);
  /// Adds `value`, restarts the three seconds and rewrites the labels.
  virtual void UpdateValue(float value);
  /// Fades out and goes, tells the session (HideEvent) and the shower.
  void Deactive();

  void Update() override;

 protected:
  /// The label for `currentValue`.
  virtual std::string Label() const = 0;
  /// The two label styles the widgets share: "x" + the whole count, and two decimals.
  static std::string Count(float value);
  static std::string Decimals(float value);
};

}  // namespace Base::Brimwood
