// Wall-clock timing for the benchmarks, and a frame's physics steps timed on their own: the bare physics
// step of exactly the world the frame runs, which the frame budget is stated against.
#pragma once

#include <chrono>

#include "engine/app/Engine.h"
#include "engine/app/EngineSystem.h"
#include "engine/physics/PhysicsWorld.h"

namespace bench {

template <typename F>
double Seconds(F&& run) {
  const auto start = std::chrono::steady_clock::now();
  run();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

/// While it lives, steps the engine's physics world in place of the engine's own registration, adding up
/// the time the steps take.
class TimedPhysics final : public engine::EngineSystem {
 public:
  explicit TimedPhysics(engine::Engine& engine) : engine_(engine), physics_(engine.physics()) {
    engine_.RemoveSystem(physics_);
    engine_.AddSystem(*this);
  }
  ~TimedPhysics() override {
    engine_.RemoveSystem(*this);
    engine_.AddSystem(physics_);
  }
  TimedPhysics(const TimedPhysics&) = delete;
  TimedPhysics& operator=(const TimedPhysics&) = delete;

  engine::Phase phase() const override { return engine::Phase::Physics; }
  void FixedStep(float dt) override {
    seconds += Seconds([&] { physics_.FixedStep(dt); });
  }
  double seconds = 0;

 private:
  engine::Engine& engine_;
  engine::PhysicsWorld& physics_;
};

}  // namespace bench
