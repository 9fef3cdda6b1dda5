// The season and level selection of the ramp modes: the season's title and a grid of level buttons made
// one after another once the panel is up, rebuilt on every show and all destroyed when it goes.
#pragma once

#include <cstdint>
#include <vector>

#include "core/UIAnim.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/ui/Text.h"
#include "frontend/LevelRampBtnController.h"

namespace Base::Brimwood {

class UIModeRampController : public engine::Behaviour {
 public:
  engine::Ref<::Base::UIAnim> UIAnim;
  engine::Ref<engine::ui::Text> title;
  engine::Ref<engine::Transform> levelsBtnContainer;
  /// Builds one button with its LevelRampBtnController on the root.
  engine::Prefab levelRampTemplate;
  std::vector<engine::Ref<LevelRampBtnController>> levelBtns;
  /// −1 before the first opening and after a completed hide.
  std::int32_t currentSelectedSeason = -1;

  /// Remembers the season, unlocks a star-priced season the player's stars pay for, writes the title.
  void Init(std::int32_t seasonID);
  /// Shows the panel; the buttons of the season are made once it is up.
  void Show();
  void Hide();
  void OnHideComplete() { currentSelectedSeason = -1; }
  /// A routine: one button every 0.1 s of scaled time, the first at once.
  engine::Routine CreateLevelButtons(std::int32_t seasonID);
  void DeleteLevelButtons();
  /// In the Main state: the user's current ramp season is opened.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Base::Brimwood
