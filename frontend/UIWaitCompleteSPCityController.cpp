/*
 * Counts the wait down frame by frame and then moves the game from WaitComplete to Complete.
 * OnEnable does nothing outside that state and mode, which leaves counterTime at 0 and Update
 * idle. The panel is hidden by its own state listener, not by the countdown, so it also closes
 * when something else completes the period.
 */
#include "frontend/UIWaitCompleteSPCityController.h"

#include <cmath>

#include "ads/AdsManager.h"
#include "core/Constant.h"
#include "core/GameStateManager.h"
#include "engine/app/Time.h"
#include "engine/localization/Localization.h"
#include "engine/ui/Format.h"
#include "gameplay/session/GameManager.h"

namespace Base::Brimwood {

void UIWaitCompleteSPCityController::OnEnable() {
  const GameManager* session = GameManager::Instance.get();
  if (GameStateManager::CurrentState() != GameState::WaitComplete || session == nullptr ||
      session->CurrentMode() != ModeData::ModeType::SpecialCity)
    return;
  stateSubscription_ = GameStateManager::OnGameStateChanged.Add(
      [this](GameState current, GameState, const std::any&) { OnGameStateChanged(current); });
  ResetTime();
}

void UIWaitCompleteSPCityController::OnDisable() {
  stateSubscription_.Disconnect();
  counterTime = 0;
}

void UIWaitCompleteSPCityController::OnGameStateChanged(GameState current) {
  if (current == GameState::Complete && _uiAnim) _uiAnim->Hide();
}

void UIWaitCompleteSPCityController::ResetTime() {
  counterTime = Constant::SPCTIY_TIME_WAIT_COMPLETE;
  WriteText();
}

void UIWaitCompleteSPCityController::WriteText() {
  if (!txtTimeShowAds) return;
  // Clamped before rounding up: 2.1 s left reads 3, and a last frame that overshoots to -0.02
  // reads 0.
  const auto seconds = static_cast<int>(std::ceil(std::max(counterTime, 0.0f)));
  txtTimeShowAds->SetText(engine::ui::Format::Composite(engine::Localization::Get(kCountdownKey), {seconds}));
}

void UIWaitCompleteSPCityController::Update() {
  UpDateCounterTime();
}

void UIWaitCompleteSPCityController::UpDateCounterTime() {
  // Once the counter has reached 0, later frames stop here, so each countdown asks for one
  // interstitial.
  if (counterTime <= 0) return;
  counterTime -= engine::Time::deltaTime();
  WriteText();
  if (counterTime > 0) return;
  // The callback is empty: Complete follows directly, whatever becomes of the ad.
  Ads::AdsManager::ShowInterstitial([](Ads::AdEvent, Ads::AdType) {}, "EndSessionSPCity", "default", false);
  GameStateManager::Complete();
}

}  // namespace Base::Brimwood
