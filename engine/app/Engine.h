// The engine: owns the world, the clock, the physics world and the systems, and runs frames.
//
// Engine::Step(dt) runs one frame in this order:
//   systems' BeginFrame (input) → pending Starts → fixed steps (behaviours' FixedUpdate, then systems'
//   FixedStep: the physics step with its contact callbacks) → pending Starts → Update →
//   routines → tweens (scaled ones by the frame's scaled time, unscaled ones by its unscaled time) →
//   LateUpdate → systems' LateStep (audio) → systems' Render (unless the frame is not drawn) → end of
//   frame (EndOfFrame routines, timed and deferred destroys, scene loads, freeing).
// In every hook the systems run by their Phase (input, callbacks, physics, audio, interface, render).
// One Engine exists at a time; constructing it makes its world, clock, tween manager and physics world
// current.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/app/EngineSystem.h"
#include "engine/app/Time.h"
#include "engine/object/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/tween/TweenManager.h"
#include "engine/util/CurrentInstance.h"

namespace engine {

class Engine {
 public:
  struct Options {
    std::uint64_t seed = 0;
  };

  Engine();
  explicit Engine(Options options);
  /// Quits (unless Quit ran) and destroys every object.
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get();
  static Engine* TryGet() { return CurrentInstance<Engine>::get(); }

  World& world() { return world_; }
  TimeState& time() { return time_; }
  TweenManager& tweens() { return tweens_; }
  PhysicsWorld& physics() { return physics_; }

  /// Runs and draws one frame of `unscaledSeconds` (a headless frame is exactly 1/60 s).
  void Step(double unscaledSeconds = 1.0 / 60.0);
  /// Runs one frame as Step does, but without the systems' Render: a window that fell behind the wall
  /// clock catches up by such frames and draws only the last.
  void StepWithoutDrawing(double unscaledSeconds);

  /// Systems are not owned; they run by phase, and in the order added within one phase.
  void AddSystem(EngineSystem& system);
  void RemoveSystem(EngineSystem& system);

  /// Application focus lost (true) or regained (false): OnApplicationPause reaches every live behaviour;
  /// preferences are saved on a pause.
  void SetPaused(bool paused);
  bool paused() const { return paused_; }
  /// Sends OnApplicationQuit once, saves the preferences and marks the run as over; runners stop stepping.
  void Quit();
  bool quitRequested() const { return quitRequested_; }

 private:
  void RunFrame(double unscaledSeconds, bool draw);

  CurrentInstance<Engine> current_{this};
  TimeState time_;
  TweenManager tweens_;  // outlives the world, so that OnDestroy may still kill tweens by target
  World world_;
  // After the world, so it goes first: the world's teardown then sends no contact exits.
  PhysicsWorld physics_;
  std::vector<EngineSystem*> systems_;
  bool paused_ = false;
  bool quitRequested_ = false;
  bool quitSent_ = false;
};

}  // namespace engine
