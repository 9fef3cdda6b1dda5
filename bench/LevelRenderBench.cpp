// What a player sees, drawn by the GPU path: a level mid-run with its driving interface on screen,
// rendered offscreen at 1280×720 through EGL (llvmpipe on a machine without a GPU) with the game's own
// settings (4× multisampling). The frame's drawing (submit and finish, what a window pays before its swap)
// is timed apart from the read-back a headless capture adds; the busiest level also without multisampling
// and without the interface, to tell their shares apart.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/LevelGame.h"
#include "engine/camera/Camera.h"
#include "engine/object/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/Png.h"
#include "engine/render/Renderer.h"

namespace {

using bench::kBusiestLevel;
using bench::kFrame;
using bench::kMaxFrames;
using bench::Levels;

/// How long the autopilot drives before the frame is drawn: mid-run on the city's levels.
constexpr int kMidRunFrames = 10 * 60;
/// Fixed, so that each benchmark opens its level once.
constexpr int kIterations = 20;

/// The systems of `stuntline --level <name> --autoplay` drawing offscreen, with `level` open and driven
/// for kMidRunFrames (or to its result, if sooner).
struct DrawnLevel : bench::LevelGame {
  explicit DrawnLevel(const std::string& level)
      : LevelGame(engine::RenderBackend::CreateOffscreen(1280, 720)) {
    engine::Ref<scenes::LevelRun> run = Open(level);
    for (int i = 0; i < kMidRunFrames && run && !run->result(); ++i) engine.Step(kFrame);
  }
};

double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// The scratch data folder, with one start of the game behind it: the first start asks for the language
/// over the level, which a player mid-run chose long ago.
void Scratch() {
  static const bool started = [] {
    DrawnLevel first(kBusiestLevel);
    return true;
  }();
  (void)started;
}

/// Timed: the last stepped frame (the world and the interface's quads stay as they are) drawn again and
/// again; `readBack` adds the read of the picture into memory. The counters describe the frame.
void BM_LevelFrame(benchmark::State& state, const std::string& level, int samples, bool readBack,
                   bool interface) {
  Scratch();
  DrawnLevel game(level);
  if (!game.renderer.drawsPixels()) {
    state.SkipWithError("no offscreen GL context (Mesa's EGL is missing)");
    return;
  }
  game.renderer.settings.msaaSamples = samples;
  if (!interface) game.renderer.quads().Clear();
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr) {
    state.SkipWithError("the level has no main camera");
    return;
  }
  // The first frames compile llvmpipe's shader variants for the target and the states.
  for (int i = 0; i < 2; ++i) game.renderer.Capture(*camera);
  // BENCH_FRAME_DIR names a folder to write the timed frame into, to look at.
  if (const char* folder = std::getenv("BENCH_FRAME_DIR")) {
    const std::string name = level + "_samples" + std::to_string(samples) + (interface ? "" : "_bare");
    engine::WritePng(game.renderer.Capture(*camera), std::filesystem::path(folder) / (name + ".png"));
  }
  const double cpuBefore = ProcessCpuSeconds();
  for (auto _ : state) {
    if (readBack) {
      benchmark::DoNotOptimize(game.renderer.Capture(*camera));
    } else if (!game.renderer.Draw(*camera)) {
      state.SkipWithError("the frame could not be drawn");
      break;
    }
  }
  // The work of every thread (llvmpipe's included), which the machine's load does not inflate as it
  // does the wall time.
  state.counters["all_threads_cpu_ms"] =
      (ProcessCpuSeconds() - cpuBefore) * 1e3 / static_cast<double>(state.iterations());
  const engine::DrawList frame = engine::DrawList::Collect(*camera, 1280, 720, game.renderer.settings);
  state.counters["opaque_draws"] = static_cast<double>(frame.opaque.size());
  state.counters["blended_draws"] = static_cast<double>(frame.transparent.size());
  double triangles = 0;
  for (const auto* draws : {&frame.opaque, &frame.transparent})
    for (const engine::DrawList::MeshDraw& d : *draws)
      triangles += static_cast<double>(d.mesh->indices().size() / 3);
  state.counters["triangles"] = triangles;
  state.counters["blob_shadows"] = static_cast<double>(frame.blobs.size());
  state.counters["quads"] = static_cast<double>(game.renderer.quads().quads().size());
}

void Register(const std::string& name, const std::string& level, int samples, bool readBack,
              bool interface = true) {
  benchmark::RegisterBenchmark(name.c_str(), BM_LevelFrame, level, samples, readBack, interface)
      ->Iterations(kIterations)
      ->Unit(benchmark::kMillisecond)
      ->UseRealTime();
}

const bool kRegistered = [] {
  const std::string busiest = kBusiestLevel;
  Register("BM_LevelFrameDraw/" + busiest, busiest, 4, false);
  Register("BM_LevelFrameCapture/" + busiest, busiest, 4, true);
  Register("BM_LevelFrameDraw/" + busiest + "/samples:1", busiest, 1, false);
  Register("BM_LevelFrameDraw/" + busiest + "/no_interface", busiest, 4, false, false);
  for (const std::string& level : Levels())
    if (level != busiest) Register("BM_LevelFrameDraw/" + level, level, 4, false);
  return true;
}();

}  // namespace
