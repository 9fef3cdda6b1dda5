// One level button of the ramp selection: its number, whether it is open (a locked one refuses with a
// shake), the furthest-level look and the stars earned; an open one opens the level detail.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "frontend/LevelState.h"

namespace Base::Brimwood {

class LevelRampBtnController : public engine::Behaviour {
 public:
  std::int32_t seasonID = 0;
  std::int32_t levelID = 0;
  engine::Ref<engine::ui::Text> levelTxt;
  engine::Ref<engine::ui::Image> btnAva;
  // The three looks, as images whose sprite and colour the avatar takes.
  engine::Ref<engine::ui::Image> spriteUnlock;
  engine::Ref<engine::ui::Image> spriteHighest;
  engine::Ref<engine::ui::Image> spriteLock;
  engine::Ref<engine::GameObject> starsContainer;
  /// One object per star a level can give; the first earned ones are shown.
  std::vector<engine::Ref<engine::GameObject>> stars;
  engine::Ref<engine::GameObject> lockGO;
  LevelState levelState = LevelState::None;
  engine::Ref<engine::ui::Button> btn;

  void Init(std::int32_t season, std::int32_t level);
  void SetBehavior(LevelState state);
  void SetAvatar(LevelState state);
  void SetFooter(LevelState state);
  void SetStars();
  /// Opens the level detail of the registry for this level.
  void Play();
  void OnDisable() override;

 private:
  engine::ScopedConnection click_;
};

/// `avatar` takes the look of `look` (sprite and colour); nothing when either is missing.
void TakeLook(engine::ui::Image* avatar, const engine::ui::Image* look);

}  // namespace Base::Brimwood
