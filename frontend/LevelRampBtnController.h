// One level button of the ramp selection: its number, whether it is open (a locked one refuses with a
// shake), the furthest-level look and the stars earned; an open one opens the level detail.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "frontend/LevelTileButton.h"

namespace Base::Brimwood {

class LevelRampBtnController : public LevelTileButton {
 public:
  std::int32_t seasonID = 0;
  engine::Ref<engine::GameObject> starsContainer;
  /// One object per star a level can give; the first earned ones are shown.
  std::vector<engine::Ref<engine::GameObject>> stars;

  void Init(std::int32_t season, std::int32_t level);
  void SetFooter(LevelState state) override;
  void SetStars();
  /// Opens the level detail of the registry for this level.
  void Play() override;

 protected:
  bool IsFurthest() const override;
};

}  // namespace Base::Brimwood
