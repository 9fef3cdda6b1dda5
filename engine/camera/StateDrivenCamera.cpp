/*
 * Switches views purely by rewriting camera priorities; the pose and any blend are left to the
 * brain.
 */
#include "engine/camera/StateDrivenCamera.h"

#include <algorithm>

#include "engine/camera/VirtualCamera.h"
#include "engine/log/Debug.h"

namespace engine {

void StateDrivenCamera::Start() {
  if (state_.empty() && !states.empty()) SetState(states.front().name);
}

void StateDrivenCamera::SetState(std::string_view name) {
  auto chosen = std::find_if(states.begin(), states.end(), [&](const State& s) { return s.name == name; });
  if (chosen == states.end()) {
    Debug::LogWarning("StateDrivenCamera '" + this->name() + "': no state '" + std::string(name) + "'");
    return;
  }
  for (const State& s : states) {
    // Compares addresses, not names, so with duplicate names only the first match is raised.
    // States without a camera are skipped.
    if (s.camera) s.camera->priority = &s == &*chosen ? activePriority : inactivePriority;
  }
  state_ = chosen->name;
}

}  // namespace engine
