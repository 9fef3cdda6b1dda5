/*
 * Writes a reward row's texts, passing over a text reference that isn't set.
 */
#include "frontend/RewardItemController.h"

namespace Base::Brimwood {

void RewardItemController::SetReward(const std::string& titleText, int amount) {
  if (title && !titleText.empty()) title->SetText(titleText);
  if (reward) reward->SetText(std::to_string(amount));
}

}  // namespace Base::Brimwood
