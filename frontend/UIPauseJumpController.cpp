/*
 * Runs the shared restart first, then loads the current jump level.
 */
#include "frontend/UIPauseJumpController.h"

#include "frontend/ResultLoads.h"

namespace Base::Brimwood {

void UIPauseJumpController::ListenerRestart() {
  UIPauseBase::ListenerRestart();
  LoadJumpLevel(CurrentJumpLevel());
}

}  // namespace Base::Brimwood
