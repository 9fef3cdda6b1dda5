/*
 * Binds the two result buttons while the screen is enabled and turns a press into a scene load,
 * Home to the menu and Restart to the current plain level.
 */
#include "frontend/UILevelFailController.h"

#include "core/GameStateManager.h"
#include "data/progress/UserDataManager.h"
#include "frontend/ResultLoads.h"

namespace Base::Brimwood {

void UILevelFailController::OnEnable() {
  if (btnHome) home_ = btnHome->onClick.Add([this] { ListenerHome(); });
  if (btnRestart) restart_ = btnRestart->onClick.Add([this] { ListenerRestart(); });
}

void UILevelFailController::OnDisable() {
  home_.Disconnect();
  restart_.Disconnect();
}

void UILevelFailController::ListenerHome() {
  LoadMenu();
}

void UILevelFailController::ListenerRestart() {
  GameStateManager::Restart();
  const UserDataManager* progress = UserDataManager::Instance();
  // Without user data the restart falls back to level 0.
  LoadPlainLevel(progress ? progress->GetCurrentLevel() : 0);
}

}  // namespace Base::Brimwood
