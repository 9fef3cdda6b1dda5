/*
 * Switches between the claim button and the note: OnEnable connects the button and writes the
 * amount, and UpdateUI asks DailyReward again after a claim instead of assuming that it succeeded.
 */
#include "frontend/garage/UIDailyRewardController.h"

#include <string>

#include "frontend/garage/DailyReward.h"

namespace Base::Brimwood {

void UIDailyRewardController::OnEnable() {
  if (btnClaim) click_ = btnClaim->onClick.Add([this] { Claim(); });
  if (amountTxt) amountTxt->SetText(std::to_string(DailyReward::kCoins));
  UpdateUI();
}

void UIDailyRewardController::Claim() {
  DailyReward::Claim();
  UpdateUI();
}

void UIDailyRewardController::UpdateUI() {
  const bool due = DailyReward::IsClaimable();
  if (btnClaim) btnClaim->gameObject().SetActive(due);
  if (claimedNote) claimedNote->SetActive(!due);
}

}  // namespace Base::Brimwood
