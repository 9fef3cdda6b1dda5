// The Dodi Dere level-complete screen: the stars the run earned, its sub missions, one reward row per
// source, and the total paid into the player's coins once per completed run. Next leads to the bonus
// screen with that total.
#pragma once

#include <cstdint>
#include <vector>

#include "core/UIAnim.h"
#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Prefab.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/RewardItemController.h"

namespace Base::Brimwood {

class GameManager;

class UILevelCompleteController : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Button> btnNext;
  engine::Ref<::Base::UIAnim> UIAnim;
  std::vector<engine::Ref<engine::GameObject>> mainMissionStars;
  std::vector<engine::Ref<engine::GameObject>> subMissionStars;
  std::vector<engine::Ref<engine::ui::Text>> submissionTxt;
  engine::Ref<engine::Transform> rewardItemContainer;
  engine::Prefab rewardItemTemplate;
  std::vector<engine::Ref<RewardItemController>> rewardItems;
  engine::Ref<engine::ui::Text> totalText;
  std::int32_t totalReward = 0;

  /// In any state but None: binds Next and FetchData().
  void OnEnable() override;
  /// Unbinds Next and Clear().
  void OnDisable() override;

  /// Outside Main and None: the stars, the sub missions and the rewards of the ramp session.
  void FetchData();
  void GetMainMissionStar();
  void SubMissionStar();
  /// The rows and the total; the total is paid and reported only the first time a session's result is
  /// shown, so showing the screen again for the same run never pays twice.
  void GetReward();
  /// The registry's bonus screen takes the total; this screen hides and the bonus screen shows.
  void ListenerNext();
  void Clear();

 private:
  engine::ScopedConnection next_;
  /// The session whose result was paid.
  engine::Ref<GameManager> paidFor_;
};

}  // namespace Base::Brimwood
