// What the ramp and the Car Jump level buttons share: the number, the open or locked state (a locked one
// refuses a press with a shake), the look of the open, furthest and locked tiles, and the press of an
// open one, which each kind of button answers in its own way.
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

class LevelTileButton : public engine::Behaviour {
 public:
  std::int32_t levelID = 0;
  engine::Ref<engine::ui::Text> levelTxt;
  engine::Ref<engine::ui::Image> btnAva;
  // The three looks, as images whose sprite and colour the avatar takes.
  engine::Ref<engine::ui::Image> spriteUnlock;
  engine::Ref<engine::ui::Image> spriteHighest;
  engine::Ref<engine::ui::Image> spriteLock;
  engine::Ref<engine::GameObject> lockGO;
  LevelState levelState = LevelState::None;
  engine::Ref<engine::ui::Button> btn;

  /// An open button plays its level on a press; a locked one shakes.
  void SetBehavior(LevelState state);
  /// The locked look, or the furthest level's, or the open one's.
  void SetAvatar(LevelState state);
  virtual void SetFooter(LevelState state) = 0;
  virtual void Play() = 0;
  void OnDisable() override;

 protected:
  /// Shows level `level` in `state`: its number, behaviour, look and footer.
  void Show(std::int32_t level, bool unlocked);
  /// Whether this is the furthest level the player has reached.
  virtual bool IsFurthest() const = 0;

 private:
  engine::ScopedConnection click_;
};

/// `avatar` takes the look of `look` (sprite and colour); nothing when either is missing.
void TakeLook(engine::ui::Image* avatar, const engine::ui::Image* look);

}  // namespace Base::Brimwood
