#include "frontend/UIMainMenuController.h"

#include "ads/AdsManager.h"
#include "core/Constant.h"
#include "data/progress/UserDataManager.h"
#include "services/FirebaseEvent.h"
#include "services/FirebaseManager.h"

namespace Base::Brimwood {
namespace {

void LogHomeClick(const std::string& button) {
  FirebaseManager::LogEvent(FirebaseEvent::SCREEN_HOME_CLICK_EVENT, {{FirebaseEvent::BUTTON_PARAM, button}});
}

}  // namespace

void UIMainMenuController::AddButtonsListener() {
  listeners_.clear();
  const std::pair<engine::Ref<engine::ui::Button>*, void (UIMainMenuController::*)()> bindings[] = {
      {&btnGarage, &UIMainMenuController::GotoGarage},
      {&btnPlay, &UIMainMenuController::GoToPlay},
      {&btnShop, &UIMainMenuController::GoToShop},
      {&btnDailyReward, &UIMainMenuController::GoToDailyReward},
      {&btnAddCoin, &UIMainMenuController::AddCoin},
  };
  for (const auto& [button, action] : bindings)
    if (*button) listeners_.emplace_back((*button)->onClick.Add([this, action] { (this->*action)(); }));
}

void UIMainMenuController::GotoGarage() {
  LogHomeClick(FirebaseEvent::GARAGE_VALUE);
}

void UIMainMenuController::GoToPlay() {
  LogHomeClick(FirebaseEvent::PLAY_VALUE);
}

void UIMainMenuController::GoToShop() {
  LogHomeClick(FirebaseEvent::SHOP_VALUE);
}

void UIMainMenuController::GoToDailyReward() {
  LogHomeClick(FirebaseEvent::DAILY_REWARD_VALUE);
}

void UIMainMenuController::AddCoin() {
  Ads::AdsManager::ShowVideoReward(
      [](Ads::AdEvent event, Ads::AdType) {
        if (event != Ads::AdEvent::ShowSuccess) return;
        if (UserDataManager* progress = UserDataManager::Instance())
          progress->UpdateUserCoin(Constant::ADS_REWARD_COIN);
      },
      "CoinPlusBtn", "default");
}

}  // namespace Base::Brimwood
