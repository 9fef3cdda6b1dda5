// The Car Jump bonus screen after a scored jump: five times the reward for a rewarded video, then Miss out
// or Next (the next jump level, wrapping to the first after the last) or Replay.
#pragma once

#include "frontend/UIBonusBase.h"

namespace Base::Brimwood {

class UIBonusJumpMode : public UIBonusBase {
 public:
  engine::Ref<engine::ui::Button> btnMissout;

  /// The base, and Next hidden until a video has paid.
  void OnEnable() override;

  /// Log "missout" / "next", then the next jump level.
  void ListenerMissout();
  void ListenerNext();
  /// The jump level again.
  void ListenerReplay();

 protected:
  std::int32_t Multiplier() const override { return 5; }
  std::vector<engine::ui::Button*> DelayedButtons() const override;
  void BindButtons() override;
  /// Miss out goes, Next comes.
  void OnMultiplied() override;

 private:
  void NextLevel();
};

}  // namespace Base::Brimwood
