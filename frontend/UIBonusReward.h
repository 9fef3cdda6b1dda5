// The Dodi Dere bonus screen after a completed level: three times the reward for a rewarded video, then
// Home, Next (the season's level selection) or Replay.
#pragma once

#include "frontend/UIBonusBase.h"

namespace Base::Brimwood {

class UIBonusReward : public UIBonusBase {
 public:
  engine::Ref<engine::ui::Button> btnHome;

  /// The menu's home screen.
  void ListenerHome();
  /// Logs "next"; the menu on the season's level selection.
  void ListenerNext();
  /// The level again.
  void ListenerReplay();

 protected:
  std::int32_t Multiplier() const override { return 3; }
  std::vector<engine::ui::Button*> DelayedButtons() const override;
  void BindButtons() override;
};

}  // namespace Base::Brimwood
