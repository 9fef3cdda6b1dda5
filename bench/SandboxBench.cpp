// The headless sandbox on its autopilot: one frame (logic, physics, null renderer) against the bare
// physics step inside it, reported as a ratio;
// how many times faster than real time it runs; and one frame rendered offscreen at 1280×720.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "bench/HeadlessGame.h"
#include "bench/PhysicsTiming.h"
#include "engine/camera/Camera.h"
#include "engine/object/SceneManager.h"
#include "engine/physics/PhysicsWorld.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
/// The whole autoplay run: take-off, flight, landing, crates and the stop.
constexpr int kRunFrames = 720;

/// A headless `stuntline --scene Sandbox --autoplay` run, with the scene loaded.
struct Sandbox : bench::HeadlessGame {
  explicit Sandbox(std::unique_ptr<engine::RenderBackend> backend)
      : HeadlessGame(std::move(backend), 1, /*withServices*/ false) {
    if (!engine::SceneManager::Get().LoadScene("Sandbox")) std::abort();  // the registry lost the scene
    // The load happens at the end of the first frame; the car's rig joins the physics in the second.
    engine.Step(kFrame);
    engine.Step(kFrame);
  }
};

/// Timed: the run's 720 frames (the counters give the figures per frame), with the physics steps inside
/// them timed on their own.
void BM_SandboxFrameVsPhysicsStep(benchmark::State& state) {
  double frames = 0, physics = 0;
  for (auto _ : state) {
    Sandbox run(engine::RenderBackend::CreateNull(1280, 720));
    bench::TimedPhysics timed(run.engine);
    const double frame = bench::Seconds([&] {
      for (int i = 0; i < kRunFrames; ++i) run.engine.Step(kFrame);
    });
    frames += frame;
    physics += timed.seconds;
    state.SetIterationTime(frame);
  }
  const double n = static_cast<double>(state.iterations()) * kRunFrames;
  state.counters["frame_us"] = frames / n * 1e6;
  state.counters["physics_step_us"] = physics / n * 1e6;
  state.counters["frame_per_step"] = frames / physics;
  state.counters["x_real_time"] = n * kFrame / frames;
}
BENCHMARK(BM_SandboxFrameVsPhysicsStep)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A frame of the run in flight (logic and physics), then drawn offscreen and read back: what the
/// last frame of `--screenshot` costs.
void BM_SandboxRenderedFrame(benchmark::State& state) {
  Sandbox run(engine::RenderBackend::CreateOffscreen(1280, 720));
  if (!run.renderer.drawsPixels()) {
    state.SkipWithError("no offscreen GL context (Mesa's EGL is missing)");
    return;
  }
  for (int i = 0; i < 400; ++i) run.engine.Step(kFrame);
  for (auto _ : state) {
    run.engine.Step(kFrame);
    benchmark::DoNotOptimize(run.renderer.Capture(*engine::Camera::main()));
  }
}
BENCHMARK(BM_SandboxRenderedFrame)->Unit(benchmark::kMillisecond);

}  // namespace
