// The season cards of the ramp selection: one card per catalogue season, the shown season outlined. An
// open season's card rebuilds the level buttons for it; a locked one opens the unlock guide.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "frontend/SeasonBtnController.h"
#include "frontend/UIModeRampController.h"

namespace Base::Brimwood {

class SeasonCards : public engine::Behaviour {
 public:
  engine::Ref<UIModeRampController> screen;
  engine::Ref<engine::Transform> container;
  /// Builds one card with its SeasonBtnController on the root.
  engine::Prefab cardTemplate;
  std::vector<engine::Ref<SeasonBtnController>> cards;

  /// Open, or open now (a star-priced season the player's stars pay for).
  static bool IsOpen(std::int32_t seasonID);
  /// An open season becomes the shown one, its level buttons made anew; a locked one opens the guide.
  void Choose(std::int32_t seasonID);
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Outline(std::int32_t seasonID);
  std::vector<engine::ScopedConnection> clicks_;
};

}  // namespace Base::Brimwood
