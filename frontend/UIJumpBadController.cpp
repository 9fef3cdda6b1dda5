/*
 * Pays a fixed consolation when the failure screen is enabled and offers three ways on. OnEnable
 * does nothing in state None, so no coins are paid and no handlers are bound then. Each handler
 * hides the panel, then asks for the menu, the same jump level or the next one.
 */
#include "frontend/UIJumpBadController.h"

#include "ads/AdsManager.h"
#include "core/GameStateManager.h"
#include "core/TextExtension.h"
#include "frontend/ResultLoads.h"
#include "frontend/ResultRewards.h"
#include "services/FirebaseEvent.h"

namespace Base::Brimwood {

void UIJumpBadController::OnEnable() {
  if (GameStateManager::CurrentState() == GameState::None) return;
  Ads::AdsManager::ShowMrec(Ads::BannerPos::LeftCenter, {24, 0}, false);
  if (btnHome) buttons_.emplace_back(btnHome->onClick.Add([this] { ActionHome(); }));
  if (btnReplay) buttons_.emplace_back(btnReplay->onClick.Add([this] { ActionReplay(); }));
  if (btnSkip) buttons_.emplace_back(btnSkip->onClick.Add([this] { ActionSkip(); }));
  FetchData();
}

void UIJumpBadController::OnDisable() {
  Ads::AdsManager::HideMrec(false);
  // Dropping the connections keeps a later enable from adding second handlers, which would run a
  // tap's action twice.
  buttons_.clear();
}

void UIJumpBadController::FetchData() {
  PayCoins(kConsolation);
  if (totalRewardTxt) TextExtension::DONumber(*totalRewardTxt, 0, static_cast<float>(kConsolation));
}

void UIJumpBadController::ActionHome() {
  if (uiAnim) uiAnim->Hide();
  LoadMenu();
}

void UIJumpBadController::ActionReplay() {
  if (uiAnim) uiAnim->Hide();
  LoadJumpLevel(CurrentJumpLevel());
}

void UIJumpBadController::ActionSkip() {
  LogBonusClick(FirebaseEvent::SKIP_VALUE);
  if (uiAnim) uiAnim->Hide();
  LoadNextJumpLevel();
}

}  // namespace Base::Brimwood
