// One row of a result screen's reward list: where the coins came from and how many.
#pragma once

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace Base::Brimwood {

class RewardItemController : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Text> title;
  engine::Ref<engine::ui::Text> reward;

  /// An empty `title` keeps the row's own text (the rows of kinds without a name).
  void SetReward(const std::string& title, int reward);
};

}  // namespace Base::Brimwood
