/*
 * Raises this camera's priority once its autopilot reports it has finished.
 */
#include "scenes/FinishShot.h"

namespace scenes {

void FinishShot::Update() {
  if (autopilot && autopilot->finished()) priority = finishedPriority;
}

}  // namespace scenes
