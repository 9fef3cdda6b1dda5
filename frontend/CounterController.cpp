/*
 * Adds a change gate and looping to ProcessController.
 */
#include "frontend/CounterController.h"

namespace Brimwood::Core::Base {

void CounterController::ChangeValue(float value) {
  if (currentValue > 0 || isLoop) ProcessController::ChangeValue(value);
}

void CounterController::Complete() {
  onComplete.Invoke();
  // Refilled after Invoke, so the listeners run first.
  if (isLoop) currentValue = maxValue;
}

}  // namespace Brimwood::Core::Base
