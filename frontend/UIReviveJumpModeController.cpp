/*
 * Pairs the revive countdown with a medium-rectangle ad and a Skip button that appears once the
 * countdown has run out. A finished video is passed on to the current jump session, and nothing
 * happens if there is none.
 */
#include "frontend/UIReviveJumpModeController.h"

#include "ads/AdsManager.h"
#include "core/GameStateManager.h"
#include "gameplay/jump/JumpGameManager.h"

namespace Base::Brimwood {

void UIReviveJumpModeController::OnEnable() {
  if (GameStateManager::CurrentState() == GameState::None) return;
  Ads::AdsManager::ShowMrec(Ads::BannerPos::LeftCenter, {24, 0}, false);
  StartCountdown();
  SetShown(btnRevive, true);
  SetShown(btnSkip, false);
  Bind(btnSkip, &UIReviveJumpModeController::ListenerSkip);
}

void UIReviveJumpModeController::OnDisable() {
  Ads::AdsManager::HideMrec(false);
  StopCountdown();
}

void UIReviveJumpModeController::Revived() {
  if (JumpGameManager* session = JumpGameManager::Current()) session->Revive();
}

void UIReviveJumpModeController::Expired() {
  SetShown(btnRevive, false);
  SetShown(btnSkip, true);
}

void UIReviveJumpModeController::ListenerSkip() {
  Hide();
  // Skip is shown by Expired, when the run has normally ended already; the check keeps GameOver
  // from being entered twice.
  if (GameStateManager::CurrentState() != GameState::GameOver) GameStateManager::GameOver();
}

}  // namespace Base::Brimwood
