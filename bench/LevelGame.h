// What the level benchmarks share: a scratch data folder for the process's saves, and a headless game
// opening a level as `stuntline --level <name> --autoplay` does, started through the splash and stepped
// until the autopilot drives.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "bench/HeadlessGame.h"
#include "engine/object/SceneManager.h"
#include "engine/object/World.h"
#include "engine/storage/DataFolder.h"
#include "scenes/LevelAutopilot.h"
#include "scenes/levels/LevelLibrary.h"
#include "scenes/modes/LevelLauncher.h"
#include "scenes/modes/LevelRun.h"

namespace bench {

inline constexpr double kFrame = 1.0 / 60.0;
/// Far past any level's finish.
inline constexpr int kMaxFrames = 20 * 60 * 60;
/// The level with the most objects and props.
inline constexpr const char* kBusiestLevel = "SS1_LV9";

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
  ScratchData(const ScratchData&) = delete;
  ScratchData& operator=(const ScratchData&) = delete;
  std::filesystem::path path;

  static void Use() { static const ScratchData data; }
};

/// Sets the scratch data folder up before anything else of a game is made.
struct UsesScratchData {
  UsesScratchData() { ScratchData::Use(); }
};

/// A headless level run drawing through `backend`, its saves in the scratch data folder.
struct LevelGame : UsesScratchData, HeadlessGame {
  explicit LevelGame(std::unique_ptr<engine::RenderBackend> backend)
      : HeadlessGame(std::move(backend), 0, /*withServices*/ true) {}

  /// Starts the game as the command line does (the level opens once the menu is reached) and steps until
  /// the autopilot is driving.
  engine::Ref<scenes::LevelRun> Open(const std::string& level) {
    engine::Ref<scenes::LevelRun> run = scenes::LevelRun::Open(level, false);
    if (!run || !engine::SceneManager::Get().LoadScene("Splash"))
      std::abort();  // not a shipped level, or no start scene
    for (int i = 0; i < kMaxFrames && !Driving(); ++i) engine.Step(kFrame);
    return run;
  }
  static bool Driving() {
    const auto* pilot = engine::World::Current().FindObjectOfType<scenes::LevelAutopilot>();
    return pilot && pilot->phase() == scenes::LevelAutopilot::Phase::Driving;
  }
};

/// Every level of every mode, by scene name.
inline std::vector<std::string> Levels() {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(scenes::LevelLibrary::Folder()))
    if (scenes::AddressOf(entry.path().stem().string())) names.push_back(entry.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace bench
