// The headless sandbox on its autopilot: one frame (logic, physics, null renderer) against the bare
// physics step inside it, reported as a ratio;
// how many times faster than real time it runs; and one frame rendered offscreen at 1280×720.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <memory>

#include "bench/PhysicsTiming.h"
#include "engine/app/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/camera/Camera.h"
#include "engine/input/InputSystem.h"
#include "engine/object/SceneManager.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/Renderer.h"
#include "scenes/SceneRegistry.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
/// The whole autoplay run: take-off, flight, landing, crates and the stop.
constexpr int kRunFrames = 720;

/// The systems of a headless `stuntline --scene Sandbox --autoplay` run, with the scene loaded.
struct Sandbox {
  explicit Sandbox(std::unique_ptr<engine::RenderBackend> backend)
      : engine(engine::Engine::Options{1}),
        renderer(std::move(backend)),
        canvas(renderer),
        input(engine),
        audio(engine) {
    audio.mixWhenSilent = false;  // as a headless run
    engine.AddSystem(canvas);
    engine.AddSystem(renderer);
    scenes::RegisterScenes(engine::SceneManager::Get(), scenes::Driver::Autopilot);
    if (!engine::SceneManager::Get().LoadScene("Sandbox")) std::abort();  // the registry lost the scene
    // The load happens at the end of the first frame; the car's rig joins the physics in the second.
    engine.Step(kFrame);
    engine.Step(kFrame);
  }
  ~Sandbox() {
    engine.Quit();
    engine.RemoveSystem(renderer);
    engine.RemoveSystem(canvas);
  }

  engine::Engine engine;
  engine::Renderer renderer;
  engine::CanvasRenderer canvas;
  engine::InputSystem input;
  engine::AudioMixer audio;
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
