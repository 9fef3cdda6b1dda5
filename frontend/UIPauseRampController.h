// The Dodi Dere pause popup: the level's missions with the stars the run is on track for so far, and
// Restart reloading the level.
#pragma once

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "frontend/UIPauseBase.h"

namespace Base::Brimwood {

class UIPauseRampController : public UIPauseBase {
 public:
  std::vector<engine::Ref<engine::ui::Text>> mainMissionTxt;
  std::vector<engine::Ref<engine::ui::Text>> subMissionTxt;
  std::vector<engine::Ref<engine::GameObject>> mainMissionStars;
  std::vector<engine::Ref<engine::GameObject>> subMissionStars;

  /// The base, then FetchData().
  void OnEnable() override;
  /// The base, then Clear().
  void OnDisable() override;
  void ListenerRestart() override;

  /// Outside Main and None: the level's mission texts and the stars earned so far.
  void FetchData();
  void Clear();
  /// The main stars the run is on track for now, by the mode's threshold rule (the final result is
  /// computed at the finish and not touched here).
  void GetMainMissionStar();
  void SubMissionStar();
};

}  // namespace Base::Brimwood
