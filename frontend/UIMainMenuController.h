// The home screen's buttons: each press is logged; the plus-coins button pays coins for a watched video;
// Garage turns the showroom to its car view and Play puts the garage environment away. The panels the
// buttons open are wired by the scene.
#pragma once

#include <string>
#include <vector>

#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

namespace Base::Brimwood {

class UIMainMenuController : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Button> btnGarage;
  engine::Ref<engine::ui::Button> btnPlay;
  engine::Ref<engine::ui::Button> btnShop;
  engine::Ref<engine::ui::Button> btnDailyReward;
  engine::Ref<engine::ui::Button> btnAddCoin;

  void GotoGarage();
  void GoToPlay();
  void GoToShop();
  void GoToDailyReward();
  /// A rewarded video ("CoinPlusBtn"); a completed one adds ADS_REWARD_COIN coins.
  void AddCoin();
  void AddButtonsListener();
  void RemoveButtonsListener() { listeners_.clear(); }
  void OnEnable() override { AddButtonsListener(); }
  void OnDisable() override { RemoveButtonsListener(); }

 private:
  std::vector<engine::ScopedConnection> listeners_;
};

}  // namespace Base::Brimwood
