#include "frontend/ProcessController.h"

#include <algorithm>

namespace Brimwood::Core::Base {

void ProcessController::SetCurrentValue(float value) {
  currentValue = value;
  ChangeValue(0);
}

void ProcessController::ChangeValue(float value) {
  if (currentValue <= 0) return;
  currentValue = std::min(currentValue, maxValue) - value;
  onChange.Invoke(currentValue);
  if (currentValue <= 0) Complete();
}

void ProcessController::Complete() {
  onComplete.Invoke();
}

}  // namespace Brimwood::Core::Base
