// A module the frame loop drives besides the behaviours (input, physics, rendering): each hook is
// called at its place in Engine::Step, and within a hook the systems run in the order of their phases.
#pragma once

namespace engine {

/// Where a system runs in every hook of a frame: the engine sorts its systems by phase, and systems of
/// the same phase keep the order they were added in.
enum class Phase {
  Input,      // polls or injects the frame's input before anything reads it
  Callbacks,  // delivers deferred callbacks that fell due, with this frame's input in place
  Physics,    // advances the simulation in the fixed steps
  Audio,      // mixes the frame's sound from the sources where LateUpdate left them
  Interface,  // queues the interface's quads for the renderer
  Render,     // draws the frame, the interface's quads on top
};

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  /// Never changes while the system is added.
  virtual Phase phase() const = 0;
  /// First thing in a frame: poll or inject input.
  virtual void BeginFrame() {}
  /// After the behaviours' FixedUpdate of each fixed step: advance the simulation by `dt`.
  virtual void FixedStep(float /*dt*/) {}
  /// After LateUpdate, on every frame, drawn or not: work that follows the frame's time (mixing audio).
  virtual void LateStep() {}
  /// After LateStep, on drawn frames only: draw the frame.
  virtual void Render() {}
};

}  // namespace engine
