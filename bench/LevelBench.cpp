// Levels run headless as `stuntline --level <name> --headless --autoplay` runs them (null renderer,
// silent mixer): a frame of the busiest level against the bare physics step of the same world; every
// level played to its result (the city: to the end of its first period), as times faster than real time;
// a level scene's load (the frame that builds it and the one that starts its objects) and the read of its
// file.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/LevelGame.h"
#include "bench/PhysicsTiming.h"
#include "core/GameStateManager.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "scenes/levels/LevelLibrary.h"
#include "scenes/levels/LevelReader.h"
#include "scenes/modes/LevelLauncher.h"
#include "scenes/modes/LevelRun.h"

namespace {

using bench::kBusiestLevel;
using bench::kFrame;
using bench::kMaxFrames;
using bench::Levels;

/// A headless level run as the command line makes one: the null renderer.
struct Game : bench::LevelGame {
  Game() : LevelGame(engine::RenderBackend::CreateNull(1280, 720)) {}
};

/// Timed: 20 s of driving the busiest level (the counters give the figures per frame), with the physics
/// steps inside timed on their own.
void BM_BusiestLevelFrameVsPhysicsStep(benchmark::State& state) {
  constexpr int kFrames = 20 * 60;
  double frames = 0, physics = 0;
  for (auto _ : state) {
    Game game;
    game.Open(kBusiestLevel);
    bench::TimedPhysics timed(game.engine);
    const double frame = bench::Seconds([&] {
      for (int i = 0; i < kFrames; ++i) game.engine.Step(kFrame);
    });
    frames += frame;
    physics += timed.seconds;
    state.SetIterationTime(frame);
  }
  const double n = static_cast<double>(state.iterations()) * kFrames;
  state.counters["frame_us"] = frames / n * 1e6;
  state.counters["physics_step_us"] = physics / n * 1e6;
  state.counters["frame_per_step"] = frames / physics;
}
BENCHMARK(BM_BusiestLevelFrameVsPhysicsStep)->UseManualTime()->Unit(benchmark::kMillisecond);

/// A run ended as a finished level ends: Complete, or the wait screen that ends a city period.
bool Finished(const engine::Ref<scenes::LevelRun>& run) {
  using Base::GameState;
  return run && (run->result() == GameState::Complete || run->result() == GameState::WaitComplete);
}

/// Timed: a level driven from the moment the autopilot is in its car to the level's result, for the city
/// the end of its first period (the start, the character choice and the walk before it are not timed): the
/// headless speed of the level itself.
void BM_LevelRun(benchmark::State& state, const std::string& level) {
  double wall = 0, simulated = 0, physics = 0;
  for (auto _ : state) {
    Game game;
    engine::Ref<scenes::LevelRun> run = game.Open(level);
    bench::TimedPhysics timed(game.engine);
    int frames = 0;
    const double seconds = bench::Seconds([&] {
      for (; frames < kMaxFrames && run && !run->result(); ++frames) game.engine.Step(kFrame);
    });
    if (!Finished(run)) state.SkipWithError("the autopilot did not finish");
    wall += seconds;
    physics += timed.seconds;
    simulated += frames * kFrame;
    state.SetIterationTime(seconds);
  }
  state.counters["sim_s"] = simulated / static_cast<double>(state.iterations());
  state.counters["frame_us"] = wall / simulated * kFrame * 1e6;
  state.counters["physics_step_us"] = physics / simulated * kFrame * 1e6;
  state.counters["x_real_time"] = simulated / wall;
}

/// Timed: the frame that builds the level scene on top of its mode scene and the frame that starts its
/// objects (the cars and characters placed), without the scene loader's waits.
void BM_LevelLoad(benchmark::State& state, const std::string& level) {
  Game game;
  game.Open(level);
  for (auto _ : state) {
    state.PauseTiming();
    const std::optional<scenes::LevelAddress> address = scenes::AddressOf(level);
    if (!engine::SceneManager::Get().LoadScene(address->modeScene)) std::abort();
    game.engine.Step(kFrame);
    if (!engine::SceneManager::Get().LoadScene(level, engine::LoadSceneMode::Additive)) std::abort();
    state.ResumeTiming();
    game.engine.Step(kFrame);
    game.engine.Step(kFrame);
  }
}

/// Reading and checking a level file (done once per process, when the scenes are registered).
void BM_LevelRead(benchmark::State& state, const std::string& level) {
  const std::filesystem::path file = scenes::LevelLibrary::Folder() / (level + ".json");
  for (auto _ : state) benchmark::DoNotOptimize(scenes::LevelReader::Read(file));
}

const bool kRegistered = [] {
  for (const std::string& level : Levels())
    benchmark::RegisterBenchmark(("BM_LevelRun/" + level).c_str(), BM_LevelRun, level)
        ->UseManualTime()
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
  for (const char* level : {"SS0_LV0", kBusiestLevel}) {
    benchmark::RegisterBenchmark((std::string("BM_LevelLoad/") + level).c_str(), BM_LevelLoad, level)
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark((std::string("BM_LevelRead/") + level).c_str(), BM_LevelRead, level)
        ->Unit(benchmark::kMillisecond);
  }
  return true;
}();

}  // namespace
