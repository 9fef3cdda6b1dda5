/*
 * Keeps a label showing the player's coin balance. Enabling starts listening at once, or waits on
 * the state event while the game is still in None; Listen then connects to the coin event and
 * writes the balance. Later changes reach OnCoinChanged, which runs the number from old to new.
 */
#include "frontend/garage/UICoinsController.h"

#include <string>

#include "core/GameStateManager.h"
#include "core/TextExtension.h"
#include "data/progress/UserDataManager.h"

namespace Base::Brimwood {

void UICoinsController::OnEnable() {
  // A counter woken with its scene, before the scene has put the game in a state, starts with that state.
  if (GameStateManager::CurrentState() == GameState::None) {
    stateChanged_ = GameStateManager::OnGameStateChanged.Add([this](GameState, GameState, const std::any&) {
      if (GameStateManager::CurrentState() == GameState::None) return;
      stateChanged_ = {};
      Listen();
    });
    return;
  }
  Listen();
}

void UICoinsController::Listen() {
  const UserDataManager* progress = UserDataManager::instance.get();
  // Without the store nothing is connected and the label keeps its text until the next OnEnable.
  if (progress == nullptr) return;
  coinChanged_ = UserDataManager::OnCoinChanged.Add(
      [this](std::int32_t previous, std::int32_t current) { OnCoinChanged(previous, current); });
  if (coinsTxt) coinsTxt->SetText(std::to_string(progress->GetUserCoin()));
}

void UICoinsController::OnCoinChanged(std::int32_t preCoins, std::int32_t coins) {
  if (coinsTxt) TextExtension::DONumber(*coinsTxt, static_cast<float>(preCoins), static_cast<float>(coins));
}

}  // namespace Base::Brimwood
