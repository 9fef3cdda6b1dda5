/*
 * Sets the car's boost input on each fixed step while held.
 */
#include "scenes/AutopilotBoost.h"

namespace scenes {

void AutopilotBoost::FixedUpdate() {
  if (held && car) car->boost = true;
}

}  // namespace scenes
