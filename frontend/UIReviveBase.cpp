/*
 * Runs the revive offer as a race between a countdown and a rewarded video. StartCountdown resets
 * the timer, listens to it and binds the revive button. If the timer reaches zero first, the game
 * is over and Expired follows; if the video succeeds first, the timer is stopped and Revived
 * follows. The timer's isActive flag and the game state keep one outcome from following the other.
 */
#include "frontend/UIReviveBase.h"

#include <cmath>
#include <string>

#include "ads/AdsManager.h"
#include "core/Constant.h"
#include "core/GameStateManager.h"
#include "engine/object/GameObject.h"

namespace Base::Brimwood {

void UIReviveBase::Show() {
  if (uiAnim) uiAnim->Show();
}

void UIReviveBase::Hide() {
  if (uiAnim) uiAnim->Hide();
}

void UIReviveBase::SetTimeRevive() {
  if (!timer) return;
  timer->SetMaxValue(Constant::TIME_REVIVE);
  timer->ResetValue();
  timer->ChangeValue(0);
}

void UIReviveBase::StartCountdown() {
  SetTimeRevive();
  if (!timer) return;
  timerChanged_ = timer->OnChange().Add([this](float value) { OnTimerChanged(value); });
  // Set before the call below, since OnTimerChanged ignores a zero on an inactive timer. That call
  // writes the first number without waiting for a change.
  timer->isActive = true;
  OnTimerChanged(timer->CurrentValue());
  // Clearing first leaves one handler per button when a countdown is started again.
  buttons_.clear();
  Bind(btnRevive, &UIReviveBase::ListenerRevive);
}

void UIReviveBase::StopCountdown() {
  timerChanged_.Disconnect();
  buttons_.clear();
}

void UIReviveBase::Bind(const engine::Ref<engine::ui::Button>& button, void (UIReviveBase::*action)()) {
  if (button) buttons_.emplace_back(button->onClick.Add([this, action] { (this->*action)(); }));
}

void UIReviveBase::SetShown(const engine::Ref<engine::ui::Button>& button, bool shown) {
  if (button) button->gameObject().SetActive(shown);
}

void UIReviveBase::OnTimerChanged(float value) {
  // Rounded up, so 2.1 shows 3 and 0 appears only when time is up; negative values are clamped to
  // 0.
  if (currentTxt) currentTxt->SetText(std::to_string(static_cast<int>(std::ceil(std::max(value, 0.0f)))));
  if (value > 0 || !timer || !timer->isActive) return;
  // Cleared before the game ends, so a further change at zero cannot end the run twice.
  timer->isActive = false;
  GameStateManager::GameOver();
  Ads::AdsManager::ShowInterstitial([](Ads::AdEvent, Ads::AdType) {}, "GameOver", "default", false);
  Expired();
}

void UIReviveBase::ListenerRevive() {
  engine::Ref<UIReviveBase> self(*this);
  Ads::AdsManager::ShowVideoReward(
      [self](Ads::AdEvent event, Ads::AdType) {
        // Too late once the countdown has ended the run: the failure stands.
        if (event != Ads::AdEvent::ShowSuccess || !self ||
            GameStateManager::CurrentState() != GameState::ReviceContinue)
          return;
        self->Hide();
        // Stopped before Revived so that the countdown cannot still expire after a successful
        // revive.
        if (self->timer) self->timer->isActive = false;
        self->Revived();
      },
      "Revive", "default");
}

}  // namespace Base::Brimwood
