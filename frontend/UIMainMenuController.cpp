/*
 * Connects the home buttons to their handlers while the screen is enabled and drops the
 * connections when it is disabled. The handlers adjust the showroom where one exists and log the
 * press, or start the rewarded video. The connections live in one list, so clearing it unbinds
 * every button.
 */
#include "frontend/UIMainMenuController.h"

#include "core/Constant.h"
#include "engine/tween/TransformTweens.h"
#include "frontend/garage/CoinsForVideo.h"
#include "frontend/garage/MainMenuInstance.h"
#include "services/FirebaseEvent.h"
#include "services/FirebaseManager.h"

namespace Base::Brimwood {
namespace {

/// Seconds the showroom takes to turn the car back to face the garage camera.
constexpr float kShowroomTurnBack = 0.5f;

void LogHomeClick(const std::string& button) {
  FirebaseManager::LogEvent(FirebaseEvent::SCREEN_HOME_CLICK_EVENT, {{FirebaseEvent::BUTTON_PARAM, button}});
}

}  // namespace

void UIMainMenuController::AddButtonsListener() {
  // Clearing first keeps a second call from binding a button twice, which would run its action
  // twice per press.
  listeners_.clear();
  const std::pair<engine::Ref<engine::ui::Button>*, void (UIMainMenuController::*)()> bindings[] = {
      {&btnGarage, &UIMainMenuController::GotoGarage},
      {&btnPlay, &UIMainMenuController::GoToPlay},
      {&btnShop, &UIMainMenuController::GoToShop},
      {&btnDailyReward, &UIMainMenuController::GoToDailyReward},
      {&btnAddCoin, &UIMainMenuController::AddCoin},
  };
  // The action is copied into the handler, since the table is gone once this method returns.
  // Buttons the scene leaves unset are skipped.
  for (const auto& [button, action] : bindings)
    if (*button) listeners_.emplace_back((*button)->onClick.Add([this, action] { (this->*action)(); }));
}

void UIMainMenuController::GotoGarage() {
  if (MainMenuInstance* showroom = MainMenuInstance::instance.get()) {
    showroom->ChangeCamera(Constant::CarGaraCM);
    if (showroom->container)
      engine::DOLocalRotate(*showroom->container, {0, 0, 0}, kShowroomTurnBack).SetUpdate(true);
    showroom->EnableTurntable(false);
  }
  // Logged outside the showroom test, so the press counts even when there is no showroom.
  LogHomeClick(FirebaseEvent::GARAGE_VALUE);
}

void UIMainMenuController::GoToPlay() {
  if (MainMenuInstance* showroom = MainMenuInstance::instance.get()) showroom->ActiveGarage(false);
  LogHomeClick(FirebaseEvent::PLAY_VALUE);
}

void UIMainMenuController::GoToShop() {
  LogHomeClick(FirebaseEvent::SHOP_VALUE);
}

void UIMainMenuController::GoToDailyReward() {
  LogHomeClick(FirebaseEvent::DAILY_REWARD_VALUE);
}

void UIMainMenuController::AddCoin() {
  // Unlike the other four handlers, this one logs no home click itself.
  WatchVideoForCoins("CoinPlusBtn");
}

}  // namespace Base::Brimwood
