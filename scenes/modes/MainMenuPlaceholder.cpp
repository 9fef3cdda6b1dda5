/*
 * Requests the Main state first, then lets time run at normal speed.
 */
#include "scenes/modes/MainMenuPlaceholder.h"

#include "core/GameStateManager.h"
#include "engine/app/Time.h"

namespace scenes {

void MainMenuPlaceholder::Start() {
  Base::GameStateManager::Main();
  engine::Time::SetTimeScale(1);
}

}  // namespace scenes
