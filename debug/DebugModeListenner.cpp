/*
 * Turns each debug mode change into one of two wired action lists.
 */
#include "debug/DebugModeListenner.h"

#include "debug/DebugMode.h"

namespace Base {

void DebugModeListenner::Awake() {
  connection_ = DebugMode::OnChanged.Add([this](bool on) { (on ? debugIsOn : debugIsOff).Invoke(); });
}

}  // namespace Base
