// The Car Jump level list: one button per catalogue jump level, made one after another once the panel is
// up and all destroyed when it goes.
#pragma once

#include <vector>

#include "core/UIAnim.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "frontend/LevelJumpBtnController.h"

namespace Base::Brimwood {

class UIModeJumpController : public engine::Behaviour {
 public:
  engine::Ref<::Base::UIAnim> UIAnim;
  engine::Ref<engine::Transform> levelsBtnContainer;
  /// Builds one button with its LevelJumpBtnController on the root.
  engine::Prefab levelJumpTemplate;
  std::vector<engine::Ref<LevelJumpBtnController>> levelBtns;

  /// Shows the panel; the buttons are made once it is up.
  void Show();
  void Hide();
  void Init() {}
  /// A routine: one button every 0.1 s of scaled time.
  engine::Routine CreateLevelButtons();
  void DeleteLevelButtons();
  void OnDisable() override;
};

}  // namespace Base::Brimwood
