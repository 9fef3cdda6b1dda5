/*
 * Turns the finished jump into two reward rows and a total, and credits that total once. OnEnable
 * binds the buttons and calls FetchData, which reads the current jump session; OnDisable unbinds
 * and wipes what was shown. The record of the paid session survives that wipe, so opening the
 * screen again for the same run shows the coins without granting them.
 */
#include "frontend/UIJumpSuccessController.h"

#include "ads/AdsManager.h"
#include "core/GameStateManager.h"
#include "core/TextExtension.h"
#include "engine/localization/Localization.h"
#include "frontend/ResultLoads.h"
#include "frontend/ResultRewards.h"
#include "frontend/RewardRows.h"
#include "frontend/UIBonusJumpMode.h"
#include "frontend/UIInstance.h"
#include "gameplay/jump/JumpGameManager.h"
#include "services/FirebaseEvent.h"

namespace Base::Brimwood {

void UIJumpSuccessController::OnEnable() {
  if (GameStateManager::CurrentState() == GameState::None) return;
  Ads::AdsManager::ShowMrec(Ads::BannerPos::LeftCenter, {24, 0}, false);
  if (btnHome) buttons_.emplace_back(btnHome->onClick.Add([this] { ActionHome(); }));
  if (btnReplay) buttons_.emplace_back(btnReplay->onClick.Add([this] { ActionReplay(); }));
  if (btnNext) buttons_.emplace_back(btnNext->onClick.Add([this] { ActionNext(); }));
  FetchData();
}

void UIJumpSuccessController::OnDisable() {
  // The medium rectangle is not hidden here: Home and Replay do that themselves, while Next leads
  // to the bonus screen, which asks for the same ad.
  buttons_.clear();
  Clear();
}

void UIJumpSuccessController::FetchData() {
  JumpGameManager* session = JumpGameManager::Current();
  if (session == nullptr) return;
  const FinishType grade = session->GetFinishType();
  // Each call passes zero for the other quantity, which leaves one row's share of the reward;
  // shares of 300 and 120 give a total of 420.
  const std::int32_t distanceReward = JumpGameManager::RewardFor(grade, session->Distance(), 0);
  const std::int32_t airReward = JumpGameManager::RewardFor(grade, 0, session->CurrentPlayTime());
  ClearRewardRows(rewardItems);
  AddRewardRow(rewardItemTemplate, rewardItemContainer.get(), engine::Localization::Get("result.distance"),
               distanceReward, rewardItems);
  AddRewardRow(rewardItemTemplate, rewardItemContainer.get(), engine::Localization::Get("result.timeOnAir"),
               airReward, rewardItems);
  totalReward = distanceReward + airReward;
  if (totalRewardTxt) TextExtension::DONumber(*totalRewardTxt, 0, static_cast<float>(totalReward));
  // Rows and total are rebuilt on each call, but the payment and the log run only for a session
  // not yet recorded.
  if (paidFor_.get() == session) return;
  paidFor_ = *session;
  PayCoins(totalReward);
  LogEarnCoins(totalReward, FirebaseEvent::CURRENCY_POSITION_INGAME_WIN_VALUE);
}

void UIJumpSuccessController::ActionHome() {
  Ads::AdsManager::HideMrec(false);
  if (uiAnim) uiAnim->Hide();
  LoadMenu();
}

void UIJumpSuccessController::ActionReplay() {
  Ads::AdsManager::HideMrec(false);
  if (uiAnim) uiAnim->Hide();
  LoadJumpLevel(CurrentJumpLevel());
}

void UIJumpSuccessController::ActionNext() {
  if (uiAnim) uiAnim->Hide();
  UIInstance* registry = UIInstance::instance.get();
  if (registry == nullptr || !registry->UIBonusJumpMode) return;
  registry->UIBonusJumpMode->Init(totalReward);
  registry->UIBonusJumpMode->Show();
}

void UIJumpSuccessController::Clear() {
  ClearRewardRows(rewardItems);
  if (totalRewardTxt) totalRewardTxt->SetText("");
  totalReward = 0;
}

}  // namespace Base::Brimwood
