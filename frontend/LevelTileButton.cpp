/*
 * Derives a tile's number, press handler, look and footer from one unlocked flag. Subclasses enter
 * through Show, which calls back into their overrides.
 */
#include "frontend/LevelTileButton.h"

#include <string>

#include "frontend/RefusalShake.h"

namespace Base::Brimwood {

void TakeLook(engine::ui::Image* avatar, const engine::ui::Image* look) {
  if (avatar == nullptr || look == nullptr) return;
  avatar->sprite = look->sprite;
  avatar->color = look->color;
}

void LevelTileButton::Show(std::int32_t level, bool unlocked) {
  // Stored first because the overrides called below read it.
  levelID = level;
  if (levelTxt) levelTxt->SetText(std::to_string(levelID + 1));
  levelState = unlocked ? LevelState::Unlocked : LevelState::Locked;
  SetBehavior(levelState);
  SetAvatar(levelState);
  SetFooter(levelState);
}

void LevelTileButton::SetBehavior(LevelState state) {
  if (!btn) return;
  engine::ui::Button& button = *btn;
  // Locked tiles stay interactable too, so that a press can bring up the shake.
  button.SetInteractable(true);
  if (state == LevelState::Unlocked) {
    // Assigning click_ replaces the previous connection, so repeated Show calls leave one handler.
    click_ = button.onClick.Add([this] { Play(); });
  } else {
    click_ = button.onClick.Add([&button] { RefusalShake(button); });
  }
}

void LevelTileButton::SetAvatar(LevelState state) {
  if (state != LevelState::Unlocked) return TakeLook(btnAva.get(), spriteLock.get());
  TakeLook(btnAva.get(), IsFurthest() ? spriteHighest.get() : spriteUnlock.get());
}

void LevelTileButton::OnDisable() {
  click_ = {};
}

}  // namespace Base::Brimwood
