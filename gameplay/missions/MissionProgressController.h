// A main mission progress panel of the ramp screen: accumulates the progress of its own mission kind while
// the main mission runs and shows it. Enabling it makes it the session's main mission progress.
#pragma once

#include <string>

#include "data/catalogue/MainMissionGameData.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace Base::Brimwood {

class MissionProgressController : public engine::Behaviour {
 public:
  MainMissionGameData::EMainMissionType missionType = MainMissionGameData::EMainMissionType::None;
  float currentProgress = 0;
  engine::Ref<engine::ui::Text> progressText;

  /// Registers with the ramp session, when the session is one.
  void OnEnable() override;

  /// Adds `value` when `missionType` is this panel's kind and the main mission runs.
  virtual void UpdateCurrentProgress(MainMissionGameData::EMainMissionType type, float value);
  float GetCurrentProgress() const { return currentProgress; }
  void UpdateProgressText(const std::string& text);
};

}  // namespace Base::Brimwood
