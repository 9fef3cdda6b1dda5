// The accumulated value of every sub mission kind reported in a ramp session, or of every event kind of a
// Special City session (created on the first report of a kind). Starting makes it the ramp session's sub
// mission component or the city session's event component.
#pragma once

#include <vector>

#include "data/catalogue/SubMissionGameData.h"
#include "engine/object/Behaviour.h"

namespace Base::Brimwood {

class SubMissionsProgressController : public engine::Behaviour {
 public:
  /// At most one entry per kind; `missionValue` holds the accumulated value.
  std::vector<SubMissionGameData> missions;

  void Start() override;

  /// Adds `value` to the kind's entry; ignored before the start line of a ramp session.
  void UpdateCurrentProgress(SubMissionGameData::ESubMissionType type, float value);
  /// 0 for a kind never reported.
  float GetCurrentProgress(SubMissionGameData::ESubMissionType type) const;
  const std::vector<SubMissionGameData>& GetMissions() const { return missions; }
};

}  // namespace Base::Brimwood
