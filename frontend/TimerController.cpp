/*
 * Feeds frame time into the countdown while the timer is active.
 */
#include "frontend/TimerController.h"

#include "engine/app/Time.h"

namespace Brimwood::Core::Base {

void TimerController::Start() {
  CounterController::Start();
  if (isAutoStart) isActive = true;
}

void TimerController::LateUpdate() {
  if (!isActive) return;
  // Checked before the subtraction, which would already have moved the value off maxValue.
  if (maxValue == currentValue) onTimerStart.Invoke();
  if (currentValue > 0 || isLoop) ProcessController::ChangeValue(engine::Time::deltaTime());
}

}  // namespace Brimwood::Core::Base
