/*
 * Runs a value down and reports it through events. SetCurrentValue stores a value and passes 0 to
 * ChangeValue, which clamps, subtracts, fires onChange and then calls Complete at 0 or less.
 */
#include "frontend/ProcessController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"

namespace Brimwood::Core::Base {

bool ProcessController::RejectsNaN(float value, const char* operation) const {
  if (!std::isnan(value)) return false;
  // Taken in, NaN would make every later comparison false: the value would never reach 0 again.
  engine::Debug::LogWarning("[ProcessController] " + gameObject().name() + " " + operation +
                            " was given NaN; ignored");
  return true;
}

void ProcessController::SetMaxValue(float value) {
  if (!RejectsNaN(value, "SetMaxValue")) maxValue = value;
}

void ProcessController::SetCurrentValue(float value) {
  if (RejectsNaN(value, "SetCurrentValue")) return;
  currentValue = value;
  ChangeValue(0);
}

void ProcessController::ChangeValue(float value) {
  if (RejectsNaN(value, "ChangeValue") || currentValue <= 0) return;
  // The clamp comes before the subtraction: with maxValue 10, a current 12 and value 3 leave 7,
  // not 9. The result isn't held at 0, so 1 minus 3 reaches listeners as -2.
  currentValue = std::min(currentValue, maxValue) - value;
  onChange.Invoke(currentValue);
  if (currentValue <= 0) Complete();
}

void ProcessController::Complete() {
  onComplete.Invoke();
}

}  // namespace Brimwood::Core::Base
