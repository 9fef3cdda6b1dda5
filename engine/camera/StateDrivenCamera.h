// Named states, each shown through one virtual camera: switching state raises that camera's priority
// and lowers the others', so the CameraBrain cuts or blends to it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class VirtualCamera;

/// Usually on the parent of its cameras. The first state is entered on Start unless one was set.
class StateDrivenCamera final : public Behaviour {
 public:
  struct State {
    std::string name;
    Ref<VirtualCamera> camera;
  };

  std::vector<State> states;
  /// Priorities given to the chosen camera and to the others.
  int activePriority = 20;
  int inactivePriority = 0;

  /// Unknown names are logged and ignored.
  void SetState(std::string_view name);
  /// The state in effect; empty before any.
  const std::string& state() const { return state_; }

  void Start() override;

 private:
  std::string state_;
};

}  // namespace engine
