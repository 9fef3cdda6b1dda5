// The plain numbered list of the catalogue's levels ("Levels" on the mode screen): one button per level,
// made when the panel opens in the Main state and destroyed when it closes.
#pragma once

#include <vector>

#include "core/UIAnim.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"
#include "frontend/LevelButtonController.h"

namespace Base::Brimwood {

class LevelSelectionController : public engine::Behaviour {
 public:
  /// Builds one button with its LevelButtonController on the root.
  engine::Prefab levelBtnTemplate;
  engine::Ref<engine::Transform> levelsPanel;
  engine::Ref<::Base::UIAnim> UIAnim;
  std::vector<engine::Ref<LevelButtonController>> levelButtons;

  void Show();
  void Hide();
  void CreateLevelButtons();
  /// Init of every made button with its index.
  void FetchData();
  /// Destroys the buttons at the end of the frame and empties the list.
  void Clear();
  void OnEnable() override;
  void OnDisable() override { Clear(); }
};

}  // namespace Base::Brimwood
