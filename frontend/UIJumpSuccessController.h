// The Car Jump success screen: coins for the distance flown and for the time in the air at the rates of
// the jump's grade, paid once per scored run; Home, Replay, or Next to the bonus screen. The
// medium-rectangle ad stands beside it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/UIAnim.h"
#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/RewardItemController.h"

namespace Base::Brimwood {

class GameManager;

class UIJumpSuccessController : public engine::Behaviour {
 public:
  engine::Ref<UIAnim> uiAnim;
  engine::Ref<engine::ui::Text> totalRewardTxt;
  engine::Ref<engine::ui::Button> btnHome;
  engine::Ref<engine::ui::Button> btnReplay;
  engine::Ref<engine::ui::Button> btnNext;
  std::vector<engine::Ref<RewardItemController>> rewardItems;
  engine::Ref<engine::Transform> rewardItemContainer;
  engine::Prefab rewardItemTemplate;
  std::int32_t totalReward = 0;

  /// In any state but None: the medium rectangle, the buttons bound, FetchData().
  void OnEnable() override;
  /// Unbinds and Clear().
  void OnDisable() override;

  /// The two rows and their total, paid and reported the first time this run's result is shown.
  void FetchData();
  void ActionHome();
  void ActionReplay();
  /// The registry's bonus screen takes the total and shows.
  void ActionNext();
  void Clear();

 private:
  std::vector<engine::ScopedConnection> buttons_;
  engine::Ref<GameManager> paidFor_;
};

}  // namespace Base::Brimwood
