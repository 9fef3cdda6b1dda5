// One button of the plain level list: its number, open up to the player's furthest level; an open one
// starts its level in the "GamePlay" scene.
#pragma once

#include <array>
#include <cstdint>

#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/LevelState.h"

namespace Base::Brimwood {

class LevelButtonController : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> levelTxt;
  engine::Ref<engine::GameObject> lockGO;
  /// The looks: locked, furthest, open.
  std::array<engine::Ref<engine::ui::Image>, 3> stateSprites;
  engine::Ref<engine::ui::Image> buttonImg;
  engine::Ref<engine::ui::Button> btn;
  LevelState levelState = LevelState::None;
  std::int32_t levelID = 0;

  void Init(std::int32_t level);
  void SetBehavior(LevelState state);
  /// Records the level as the current one and loads "GamePlay" with LV_<n>.
  void Play();
  void OnDisable() override { click_ = {}; }

 private:
  engine::ScopedConnection click_;
};

}  // namespace Base::Brimwood
