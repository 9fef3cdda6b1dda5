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

#include "bench/PhysicsTiming.h"
#include "core/GameStateManager.h"
#include "engine/app/Engine.h"
#include "engine/audio/AudioMixer.h"
#include "engine/input/InputSystem.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/CanvasRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/storage/DataFolder.h"
#include "scenes/LevelAutopilot.h"
#include "scenes/SceneRegistry.h"
#include "scenes/levels/LevelLibrary.h"
#include "scenes/levels/LevelReader.h"
#include "scenes/modes/LevelLauncher.h"
#include "scenes/modes/LevelRun.h"
#include "sdk/Services.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
/// Far past any level's finish.
constexpr int kMaxFrames = 20 * 60 * 60;
/// The level with the most objects and props.
constexpr const char* kBusiestLevel = "SS1_LV9";
/// The scene a game starts in.
constexpr const char* kStartScene = "Splash";

/// A data folder of its own for the process's saves, removed at its end: one for the whole process, since
/// the game's stores keep the path they first read from. It is made in memory (/dev/shm) when there is one,
/// so that the figures leave out the disk's latency of the saves (each fsyncs) and keep their work;
/// BENCH_DATA_ROOT names another folder to make it in (the temporary folder on disk, say).
struct ScratchData {
  ScratchData() {
    std::filesystem::path root = std::filesystem::temp_directory_path();
    std::error_code error;
    if (const char* chosen = std::getenv("BENCH_DATA_ROOT")) {
      root = chosen;
    } else if (std::filesystem::is_directory("/dev/shm", error)) {
      root = "/dev/shm";
    }
    std::string pattern = (root / "stuntline-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) std::abort();
    path = pattern;
    engine::DataFolder::SetOverride(path);
  }
  ~ScratchData() {
    engine::DataFolder::ClearOverride();
    std::error_code error;
    std::filesystem::remove_all(path, error);
  }
  std::filesystem::path path;

  static void Use() { static const ScratchData data; }
};

/// Sets the scratch data folder up before anything else of a game is made.
struct UsesScratchData {
  UsesScratchData() { ScratchData::Use(); }
};

/// The systems of a headless level run, with the game's managers and every scene registered.
struct Game : UsesScratchData {
  Game()
      : engine(engine::Engine::Options{0}),
        services(sdk::ServiceSettings::Load()),
        renderer(engine::RenderBackend::CreateNull(1280, 720)),
        canvas(renderer),
        input(engine),
        audio(engine) {
    audio.mixWhenSilent = false;  // as a headless run
    engine.AddSystem(canvas);
    engine.AddSystem(renderer);
    scenes::RegisterScenes(engine::SceneManager::Get(), scenes::Driver::Autopilot);
  }
  ~Game() {
    engine.Quit();
    engine.RemoveSystem(renderer);
    engine.RemoveSystem(canvas);
  }

  /// Starts the game as the command line does (the level opens once the menu is reached) and steps until
  /// the autopilot is driving.
  engine::Ref<scenes::LevelRun> Open(const std::string& level) {
    engine::Ref<scenes::LevelRun> run = scenes::LevelRun::Open(level, false);
    if (!run || !engine::SceneManager::Get().LoadScene(kStartScene))
      std::abort();  // not a shipped level, or no start scene
    for (int i = 0; i < kMaxFrames && !Driving(); ++i) engine.Step(kFrame);
    return run;
  }
  static bool Driving() {
    const auto* pilot = engine::World::Current().FindObjectOfType<scenes::LevelAutopilot>();
    return pilot && pilot->phase() == scenes::LevelAutopilot::Phase::Driving;
  }

  engine::Engine engine;
  sdk::Services services;
  engine::Renderer renderer;
  engine::CanvasRenderer canvas;
  engine::InputSystem input;
  engine::AudioMixer audio;
};

/// Every level of every mode, by scene name.
std::vector<std::string> Levels() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(scenes::LevelLibrary::Folder()))
    if (scenes::AddressOf(entry.path().stem().string())) names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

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
