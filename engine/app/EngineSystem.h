// A module the frame loop drives besides the behaviours (input, physics, rendering): each hook is
// called at its place in Engine::Step.
#pragma once

namespace engine {

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  /// First thing in a frame: poll or inject input.
  virtual void BeginFrame() {}
  /// After the behaviours' FixedUpdate of each fixed step: advance the simulation by `dt`.
  virtual void FixedStep(float /*dt*/) {}
  /// After LateUpdate: draw the frame.
  virtual void Render() {}
};

}  // namespace engine
