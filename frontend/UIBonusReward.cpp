/*
 * Leads from the ramp bonus to the menu or back into the level. Each listener lets a due
 * mode-unlock popup take the tap before it hides the screen and loads anything.
 */
#include "frontend/UIBonusReward.h"

#include "frontend/ResultLoads.h"
#include "frontend/ResultRewards.h"
#include "frontend/UIInstance.h"
#include "services/FirebaseEvent.h"

namespace Base::Brimwood {

std::vector<engine::ui::Button*> UIBonusReward::DelayedButtons() const {
  return {btnHome.get(), btnReplay.get(), btnNext.get()};
}

void UIBonusReward::BindButtons() {
  Bind(btnHome, &UIBonusReward::ListenerHome);
  Bind(btnNext, &UIBonusReward::ListenerNext);
  Bind(btnReplay, &UIBonusReward::ListenerReplay);
}

void UIBonusReward::ListenerHome() {
  if (ShowUnlockModeInstead()) return;
  Hide();
  LoadMenu();
}

void UIBonusReward::ListenerNext() {
  LogBonusClick(FirebaseEvent::NEXT_VALUE);
  if (ShowUnlockModeInstead()) return;
  Hide();
  // Set before LoadMenu(), because the starting menu scene reads menuReturn to choose its screens;
  // Home leaves it unchanged.
  if (UIInstance* registry = UIInstance::instance.get())
    registry->menuReturn = UIInstance::MenuReturn::LevelSelection;
  LoadMenu();
}

void UIBonusReward::ListenerReplay() {
  if (ShowUnlockModeInstead()) return;
  Hide();
  ReloadRampLevel();
}

}  // namespace Base::Brimwood
