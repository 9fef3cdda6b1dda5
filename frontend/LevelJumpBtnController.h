// One level button of the Car Jump list: its number, open up to the furthest jump level reached (a
// locked one refuses with a shake), the furthest-level look; an open one starts its level.
#pragma once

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

class LevelJumpBtnController : public engine::Behaviour {
 public:
  std::int32_t levelID = 0;
  engine::Ref<engine::ui::Text> levelTxt;
  engine::Ref<engine::ui::Image> btnAva;
  engine::Ref<engine::ui::Image> spriteUnlock;
  engine::Ref<engine::ui::Image> spriteHighest;
  engine::Ref<engine::ui::Image> spriteLock;
  engine::Ref<engine::GameObject> lockGO;
  LevelState levelState = LevelState::None;
  engine::Ref<engine::ui::Button> btn;

  void Init(std::int32_t level);
  void SetBehavior(LevelState state);
  void SetAvatar(LevelState state);
  void SetFooter(LevelState state);
  /// Stores the level as the current jump level and starts it ("JumpGamePlay", then JUMP_LV<n>).
  void Play();
  void OnDisable() override;

 private:
  engine::ScopedConnection click_;
};

}  // namespace Base::Brimwood
