// The garage's upgrade panel: one row per stat of the standing car with its level out of the maximum
// and the price of the next level, bought with coins.
#pragma once

#include <string>
#include <vector>

#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Base::Brimwood {

/// One stat's row.
struct UpgradeRow {
  /// "top_speed", "acceleration", "handling" or "nitro".
  std::string upgradeId;
  engine::Ref<engine::ui::Text> levelTxt;
  engine::Ref<engine::ui::Button> btnBuy;
  engine::Ref<engine::ui::Text> priceTxt;
  /// Shown instead of the buy button once the stat is at its maximum.
  engine::Ref<engine::GameObject> maxNote;
};

class UIUpgradeController : public engine::Behaviour {
 public:
  std::vector<UpgradeRow> rows;

  void OnEnable() override;
  void OnDisable() override { clicks_.clear(); }

  /// Writes every row for the standing car; a row the car has no upgrade for is hidden.
  void Refresh();
  /// Buys the next level of `upgradeId` for the standing car, then refreshes; too few coins, a stat at
  /// its maximum or a locked car change nothing.
  void Buy(const std::string& upgradeId);

 private:
  std::vector<engine::ScopedConnection> clicks_;
};

}  // namespace Base::Brimwood
