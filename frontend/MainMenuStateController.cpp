#include "frontend/MainMenuStateController.h"

#include "core/GameStateManager.h"
#include "core/UILoading.h"
#include "engine/app/Time.h"
#include "frontend/UIInstance.h"

namespace Base::Brimwood {

void MainMenuStateController::Start() {
  GameStateManager::Main();
  engine::Time::SetTimeScale(1);
  // A return from a level keeps the overlay up until the menu is there to be seen.
  UILoading::Hide();
  if (UIInstance::instance) UIInstance::instance->OpenMenu();
}

}  // namespace Base::Brimwood
