// Level after level in one process, the game started through its splash and played through the real
// menus with the autopilot driving: memory, frame time and the saves stay flat, and the stand-ins keep no
// more than their bound. STUNTLINE_SOAK_LEVELS sets how many levels (3 by default, a quick pass);
// STUNTLINE_SOAK_CSV names a file for the figures of every level.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "app/GameReport.h"
#include "core/GameState.h"
#include "core/GameStateManager.h"
#include "engine/object/Scene.h"
#include "engine/object/SceneManager.h"
#include "sdk/CallRecorder.h"
#include "sdk/EventLog.h"
#include "tests/soak/MenuPilot.h"
#include "tests/soak/SoakFigures.h"
#include "tests/soak/SoakGame.h"

namespace soak {
namespace {

constexpr int kDefaultLevels = 3;
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
/// Twenty minutes of game time, far past any level's slowest finish.
constexpr int kLevelFrameCap = 20 * 60 * 60;

int LevelsToPlay() {
  const char* set = std::getenv("STUNTLINE_SOAK_LEVELS");
  const int levels = set ? std::atoi(set) : kDefaultLevels;
  return levels > 0 ? levels : kDefaultLevels;
}

/// One level as it is played: from the frame its scene is active to the frame the game leaves it.
struct LevelInPlay {
  std::string scene;
  /// Every frame in the level, and those in the Play state (its result screens and loads left out).
  int frames = 0;
  int playFrames = 0;
  double playWallSeconds = 0, playCpuSeconds = 0;
};

LevelFigures Measure(const LevelInPlay& played, int index, std::string outcome, SoakGame& game) {
  LevelFigures figures;
  figures.index = index;
  figures.level = played.scene;
  figures.outcome = std::move(outcome);
  figures.playedSeconds = played.playFrames / 60.0;
  figures.frameMicros = played.playFrames ? played.playWallSeconds * 1e6 / played.playFrames : 0;
  figures.frameCpuMicros = played.playFrames ? played.playCpuSeconds * 1e6 / played.playFrames : 0;
  figures.residentMb = ResidentMb();
  figures.heapMb = HeapInUseMb();
  FolderBytes(game.dataFolder(), figures.saveBytes, figures.eventLogBytes);
  figures.recordedCalls = game.services().recorder().size();
  figures.analyticsEvents = game.services().analytics().Events().size();
  figures.attributionEntries = game.services().attribution().Entries().size();
  return figures;
}

void Summarise(const std::vector<LevelFigures>& levels, const SoakTrends& t) {
  std::printf("soak: %zu levels\n", levels.size());
  if (levels.size() < SoakBounds::kMinLevels) return;
  std::printf("soak: resident at most %.1f MB up to level %zu, at most %.1f MB after (bound +%.1f MB)\n",
              t.residentUpToReference, t.reference + 1, t.residentMostAfter, SoakBounds::kResidentMb);
  std::printf("soak: heap in use at most %.1f MB up to level %zu, at most %.1f MB after\n",
              t.heapUpToReference, t.reference + 1, t.heapMostAfter);
  std::printf("soak: frame CPU time drift %.3fx (bound %.2fx)\n", t.frameDrift, SoakBounds::kFrameDrift);
  std::printf("soak: saves %ju bytes at level %zu, at most %ju after (bound +%ju)\n", t.saveAtReference,
              t.reference + 1, t.saveMostAfter, SoakBounds::kSaveBytes);
  std::printf("soak: event logs at most %ju bytes (bound %ju)\n", t.eventLogMost, SoakBounds::kEventLogBytes);
}

TEST(SoakTest, LevelsInARowThroughTheMenusStayWithinTheirBounds) {
  const int levels = LevelsToPlay();
  SoakGame game;
  ASSERT_TRUE(game.started());
  MenuPilot pilot;
  std::vector<LevelFigures> figures;
  std::optional<LevelInPlay> playing;
  while (static_cast<int>(figures.size()) < levels) {
    if (std::optional<std::string> stuck = pilot.Act())
      FAIL() << "after " << figures.size() << " levels, aiming at " << pilot.target().describe() << ": "
             << *stuck;
    const auto started = std::chrono::steady_clock::now();
    const double cpuStarted = ThreadCpuSeconds();
    game.Step();
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    const double cpu = ThreadCpuSeconds() - cpuStarted;
    const std::string active = engine::SceneManager::Get().GetActiveScene().name();
    const bool inLevel = IsLevelScene(active);
    // A level ends when the game leaves it for the menus or goes on into the next level.
    if (playing && (!inLevel || active != playing->scene)) {
      figures.push_back(Measure(*playing, static_cast<int>(figures.size()) + 1, pilot.TakeOutcome(), game));
      const LevelFigures& last = figures.back();
      if (last.index % 25 == 0) {
        std::printf("soak: level %d %s %s, %.1f MB, %.1f us a frame (%.1f us CPU)\n", last.index,
                    last.level.c_str(), last.outcome.c_str(), last.residentMb, last.frameMicros,
                    last.frameCpuMicros);
        std::fflush(stdout);
      }
      playing.reset();
      pilot.Advance();
    }
    if (!inLevel) continue;
    if (!playing) playing = LevelInPlay{active};
    ++playing->frames;
    if (Base::GameStateManager::CurrentState() == Base::GameState::Play) {
      ++playing->playFrames;
      playing->playWallSeconds += wall;
      playing->playCpuSeconds += cpu;
    }
    ASSERT_LT(playing->frames, kLevelFrameCap) << active << " did not end: " << app::GameReport().dump();
  }

  if (const char* csv = std::getenv("STUNTLINE_SOAK_CSV")) {
    EXPECT_TRUE(WriteCsv(csv, figures)) << csv;
  }
  const SoakTrends trends = Trends(figures);
  Summarise(figures, trends);
  std::printf("soak: %d aims passed over, their levels locked\n", pilot.passedOverTotal());
  for (const LevelFigures& level : figures) {
    SCOPED_TRACE(std::to_string(level.index) + " " + level.level);
    EXPECT_FALSE(level.outcome.empty()) << "the level left without a result screen";
    EXPECT_GT(level.playedSeconds, 0);
    EXPECT_LE(level.recordedCalls, sdk::CallRecorder::kKeptCalls);
    EXPECT_LE(level.analyticsEvents, sdk::EventLog::kKeptEntries);
    EXPECT_LE(level.attributionEntries, sdk::EventLog::kKeptEntries);
    EXPECT_LE(level.eventLogBytes, SoakBounds::kEventLogBytes);
  }
  if (figures.size() < SoakBounds::kMinLevels) return;
  // Under AddressSanitizer resident memory is mostly its quarantine and shadow, not the game's; leaks are
  // LeakSanitizer's to find there.
  if (!kSanitized) {
    EXPECT_LE(trends.residentMostAfter, trends.residentUpToReference + SoakBounds::kResidentMb);
  }
  EXPECT_LE(trends.frameDrift, SoakBounds::kFrameDrift);
  EXPECT_LE(trends.saveMostAfter, trends.saveAtReference + SoakBounds::kSaveBytes);
}

}  // namespace
}  // namespace soak
