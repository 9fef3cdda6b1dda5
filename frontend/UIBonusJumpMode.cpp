/*
 * Offers the next jump level through one of two buttons. Miss out appears after the base's delay;
 * once a video has paid, OnMultiplied swaps it for Next, and both log their own value before
 * sharing NextLevel. Leaving by any of the three buttons first asks ShowUnlockModeInstead, which
 * can put a popup in place of the level load.
 */
#include "frontend/UIBonusJumpMode.h"

#include "engine/object/GameObject.h"
#include "frontend/ResultLoads.h"
#include "frontend/ResultRewards.h"
#include "services/FirebaseEvent.h"

namespace Base::Brimwood {

std::vector<engine::ui::Button*> UIBonusJumpMode::DelayedButtons() const {
  // Next is left out, since only OnMultiplied may show it.
  return {btnReplay.get(), btnMissout.get()};
}

void UIBonusJumpMode::BindButtons() {
  Bind(btnMissout, &UIBonusJumpMode::ListenerMissout);
  Bind(btnNext, &UIBonusJumpMode::ListenerNext);
  Bind(btnReplay, &UIBonusJumpMode::ListenerReplay);
}

void UIBonusJumpMode::OnEnable() {
  UIBonusBase::OnEnable();
  if (btnNext) btnNext->gameObject().SetActive(false);
}

void UIBonusJumpMode::OnMultiplied() {
  if (btnMissout) btnMissout->gameObject().SetActive(false);
  if (btnNext) btnNext->gameObject().SetActive(true);
}

void UIBonusJumpMode::ListenerMissout() {
  LogBonusClick(FirebaseEvent::MISSOUT_VALUE);
  NextLevel();
}

void UIBonusJumpMode::ListenerNext() {
  LogBonusClick(FirebaseEvent::NEXT_VALUE);
  NextLevel();
}

void UIBonusJumpMode::NextLevel() {
  if (ShowUnlockModeInstead()) return;
  Hide();
  LoadNextJumpLevel();
}

void UIBonusJumpMode::ListenerReplay() {
  if (ShowUnlockModeInstead()) return;
  Hide();
  LoadJumpLevel(CurrentJumpLevel());
}

}  // namespace Base::Brimwood
