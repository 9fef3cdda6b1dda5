/*
 * Turns game-state changes into screens and carries the menu destination across scene loads. While
 * enabled, OnGameStateChanged matches the new state and the current mode against a table and runs
 * one handler. The ramp and jump completions open a result screen and chain a car or rating popup
 * behind it, each popup running a callback when it hides, or at once when it cannot open.
 * ReturnToMenu stores where the menu should open before leaving the level, and OpenMenu later
 * reads that once and stacks the screens in order.
 */
#include "frontend/UIInstance.h"

#include <optional>
#include <string>
#include <utility>

#include "ads/AdsManager.h"
#include "core/Constant.h"
#include "core/GameStateManager.h"
#include "core/SingleInstance.h"
#include "data/catalogue/GameDataManager.h"
#include "engine/storage/Prefs.h"
#include "frontend/UIModeRampController.h"
#include "frontend/UIReviveController.h"
#include "frontend/UIReviveJumpModeController.h"
#include "frontend/UIRewardUnlockModeController.h"
#include "frontend/garage/UIRewardUnlockCarController.h"
#include "gameplay/ramp/RampGameManager.h"
#include "gameplay/session/GameManager.h"
#include "gameplay/spcity/UISPCityGamePlayManager.h"

namespace Base::Brimwood {
namespace {

using Mode = ModeData::ModeType;

/// A state of the game and, when it matters, the mode it is for.
struct Reaction {
  GameState state;
  // Empty accepts any mode; Mode::None is a real value that matches only when CurrentMode()
  // answers None.
  std::optional<Mode> mode;
  void (UIInstance::*act)();
};

Mode CurrentMode() {
  return GameManager::Instance ? GameManager::Instance->CurrentMode() : Mode::None;
}

void Open(const engine::Ref<UIAnim>& screen, UIAnim::Action onHideCompleted = {}) {
  if (screen) screen->Show({}, {}, std::move(onHideCompleted));
}

}  // namespace

void UIInstance::Awake() {
  ClaimInstance(instance, *this, InstanceRule::FirstWinsAndPersists);
}

void UIInstance::OnEnable() {
  state_ = GameStateManager::OnGameStateChanged.Add(
      [this](GameState current, GameState last, const std::any& data) {
        OnGameStateChanged(current, last, data);
      });
}

void UIInstance::OnDisable() {
  state_ = {};
}

void UIInstance::OnGameStateChanged(GameState current, GameState /*last*/, const std::any& /*data*/) {
  static constexpr Reaction kReactions[] = {
      {GameState::Main, std::nullopt, &UIInstance::ShowBanner},
      {GameState::Pause, std::nullopt, &UIInstance::ShowPause},
      {GameState::ReviceContinue, Mode::DodiDere, &UIInstance::ShowReviveRamp},
      {GameState::ReviceContinue, Mode::CarJump, &UIInstance::ShowReviveJump},
      {GameState::ReviceContinue, Mode::None, &UIInstance::ShowLevelFail},
      {GameState::GameOver, Mode::CarJump, &UIInstance::ShowLevelOverJump},
      {GameState::WaitComplete, Mode::SpecialCity, &UIInstance::ShowWaitSpecialCity},
      {GameState::Complete, Mode::SpecialCity, &UIInstance::CompleteSpecialCity},
      {GameState::Complete, Mode::CarJump, &UIInstance::CompleteJump},
      {GameState::Complete, Mode::DodiDere, &UIInstance::CompleteRamp},
  };
  const Mode mode = CurrentMode();
  // The first matching row wins and ends the search; a state without a row does nothing.
  // ReviceContinue in CarJump, for example, passes over the DodiDere row and runs ShowReviveJump,
  // while Complete in mode None finds no row.
  for (const Reaction& reaction : kReactions)
    if (reaction.state == current && (!reaction.mode || *reaction.mode == mode))
      return (this->*reaction.act)();
}

void UIInstance::OpenMenu() {
  // The exchange puts Home back before any screen opens, so a destination serves one menu load and
  // the next plain load stays on the home screen.
  const MenuReturn where = std::exchange(menuReturn, MenuReturn::Home);
  if (where != MenuReturn::Home) StartCoroutine(OpenMenuScreens(where));
}

engine::Routine UIInstance::OpenMenuScreens(MenuReturn where) {
  // Screens start their shows one after another: each waits for the one beneath it to be up.
  co_await engine::WaitWhile{[this] { return MainMenuUI && MainMenuUI->status() != UIAnimStatus::IsShow; }};
  if (!UISelectMode) co_return;
  engine::Ref<UIInstance> self(*this);
  UISelectMode->Show({}, [self, where] {
    if (self && where == MenuReturn::LevelSelection && self->UIModeRamp) self->UIModeRamp->Show();
  });
}

void UIInstance::ShowBanner() {
  Ads::AdsManager::ShowBanner();
}

void UIInstance::ShowPause() {
  switch (CurrentMode()) {
    case Mode::SpecialCity:
      return Open(uiPauseSPCity);
    case Mode::CarJump:
      return Open(uiPauseJump);
    case Mode::DodiDere:
      return Open(uiPauseRamp);
    default:
      return;
  }
}

void UIInstance::ShowLevelOverJump() {
  Open(UILevelOverJumpMode);
}

void UIInstance::ShowReviveRamp() {
  if (uiReviveRamp) uiReviveRamp->Show();
}

void UIInstance::ShowReviveJump() {
  if (uiReviveJump) uiReviveJump->Show();
}

void UIInstance::ShowLevelFail() {
  // CurrentMode() also answers None when there is no GameManager, so the ramp session is asked
  // whether it really runs the plain list before the fail screen opens.
  const RampGameManager* session = RampGameManager::Current();
  if (session != nullptr && session->plainLevelList) Open(uiLevelFail);
}

void UIInstance::ShowWaitSpecialCity() {
  Open(UIWaitSPCity);
}

void UIInstance::CompleteRamp() {
  // Without the result screen there would be no button to leave by, so the registry returns to the
  // menu itself.
  if (!UILevelCompleteRampMode) return ReturnToMenu(MenuReturn::LevelSelection);
  Open(UILevelCompleteRampMode);
  ShowCompletePopup();
}

void UIInstance::CompleteJump() {
  if (!UILevelCompleteJumpMode) return ReturnToMenu(MenuReturn::SelectMode);
  Open(UILevelCompleteJumpMode);
  // The car and rating popups hide the medium rectangle when they open; this callback brings it
  // back once the popup has hidden, or runs at once when no popup is due.
  ShowCompletePopup([] { Ads::AdsManager::ShowMrec(Ads::BannerPos::LeftCenter, {24, 0}, false); });
}

void UIInstance::CompleteSpecialCity() {
  auto back = [this] { ReturnToMenu(MenuReturn::SelectMode); };
  if (GameManager::IsCanShowUnLockModePopup()) return ShowRewardUnlockModePopup(back);
  ShowCompletePopup(&UIInstance::ShowRewardPopupSpecialCityMode);
}

void UIInstance::ShowRewardPopupSpecialCityMode() {
  if (UISPCityGamePlayManager* screen = UISPCityGamePlayManager::Current()) screen->ShowRewardPopup();
}

void UIInstance::ReturnToMenu(MenuReturn where) {
  menuReturn = where;
  GameManager::ReturnToSelectModeScreen();
}

void UIInstance::ShowCompletePopup(Action onDone) {
  const int n = engine::Prefs::GetInt(std::string(Constant::COMPLETE_COUNT), 0);
  // Calling an empty std::function throws, so the optional callback is wrapped once and every
  // branch below can use done freely.
  auto done = [onDone] {
    if (onDone) onDone();
  };
  // From 10 on, only multiples of the interval ask for a rating, and only while IS_RATED is 0.
  // Below that, 1, 2 and 7 give a car, 4 asks for a rating, and the other counts go straight to
  // done.
  if (n >= 10 && n % Constant::RATE_COUNT_INTERVAL == 0) {
    if (engine::Prefs::GetInt(std::string(Constant::IS_RATED), 0) == 0) return ShowRatePopup(done);
    return done();
  }
  if (n == 1 || n == 2 || n == 7) return ShowRewardUnlockCarPopup(done);
  if (n == 4) return ShowRatePopup(done);
  done();
}

void UIInstance::ShowRewardUnlockModePopup(Action onHideComplete) {
  if (!uiRewardUnlockMode) {
    if (onHideComplete) onHideComplete();
    return;
  }
  uiRewardUnlockMode->Show({}, {}, std::move(onHideComplete));
}

void UIInstance::ShowRewardUnlockCarPopup(Action onHideComplete) {
  const int n = engine::Prefs::GetInt(std::string(Constant::COMPLETE_COUNT), 0);
  // Any count other than 1 or 2 falls to 3, so it is ShowCompletePopup's choice of counts that
  // keeps the third car for 7.
  const int reward = n == 1 ? 1 : n == 2 ? 2 : 3;
  const BaseItemData* car = nullptr;
  if (const GameDataManager* catalogue = GameDataManager::Instance())
    for (const CarItemData& item : catalogue->GetCarData().itemDatas)
      if (item.unlockType == UnlockType::Level && item.unlockPrice == reward) {
        car = &item;
        break;
      }
  if (car == nullptr || !uiRewardUnlockCar) {
    if (onHideComplete) onHideComplete();
    return;
  }
  uiRewardUnlockCar->Init(*car);
  uiRewardUnlockCar->Show({}, {}, std::move(onHideComplete));
  Ads::AdsManager::HideMrec(false);
}

void UIInstance::ShowRatePopup(Action onHideComplete) {
  if (!UIRate) {
    if (onHideComplete) onHideComplete();
    return;
  }
  Open(UIRate, std::move(onHideComplete));
  Ads::AdsManager::HideMrec(false);
}

}  // namespace Base::Brimwood
