/*
 * Lets an offer be answered once, by a button or by its timeout. Both actions, and Update through
 * NoAction, end in ClosePopup, which goes on only while open_ is set. Unbind clears that flag, the
 * clicks and the timer together.
 */
#include "frontend/UIRewardsBase.h"

#include "core/Constant.h"
#include "core/GameStateManager.h"
#include "engine/app/Time.h"
#include "gameplay/spcity/SPCityGameManager.h"

namespace Base::Brimwood {

void UIRewardsBase::OnEnable() {
  if (GameStateManager::CurrentState() == GameState::None) return;
  if (btnYes) yes_ = btnYes->onClick.Add([this] { YesAction(); });
  if (btnNo) no_ = btnNo->onClick.Add([this] { NoAction(); });
  timeRemain = Constant::SPCITY_UI_REWARD_TIME_REMAIN;
  open_ = true;
  if (SPCityGameManager* session = SPCityGameManager::Current()) session->IsCountDown(false);
}

void UIRewardsBase::OnDisable() {
  Unbind();
}

void UIRewardsBase::Unbind() {
  yes_.Disconnect();
  no_.Disconnect();
  open_ = false;
  timeRemain = 0;
}

void UIRewardsBase::Update() {
  // Zero means no timer is running: the offer was closed or disabled, or OnEnable returned early
  // in None.
  if (timeRemain <= 0) return;
  timeRemain -= engine::Time::deltaTime();
  if (timeRemain <= 0) NoAction();
}

void UIRewardsBase::YesAction() {
  ClosePopup();
}

void UIRewardsBase::NoAction() {
  ClosePopup();
}

void UIRewardsBase::ClosePopup() {
  if (!open_) return;
  Unbind();
  if (_uiAnim) _uiAnim->Hide();
  if (SPCityGameManager* session = SPCityGameManager::Current()) session->NextPeriod();
}

}  // namespace Base::Brimwood
