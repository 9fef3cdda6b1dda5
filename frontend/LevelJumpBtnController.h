// One level button of the Car Jump list: its number, open up to the furthest jump level reached (a
// locked one refuses with a shake), the furthest-level look; an open one starts its level.
#pragma once

#include <cstdint>

#include "frontend/LevelTileButton.h"

namespace Base::Brimwood {

class LevelJumpBtnController : public LevelTileButton {
 public:
  void Init(std::int32_t level);
  void SetFooter(LevelState state) override;
  /// Stores the level as the current jump level and starts it ("JumpGamePlay", then JUMP_LV<n>).
  void Play() override;

 protected:
  bool IsFurthest() const override;
};

}  // namespace Base::Brimwood
