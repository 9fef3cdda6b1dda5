// A long run's trends, judged from its figures against the reference level at a fifth of the run: memory
// by its peaks before and after it (a level that always leaves more resident is no growth), the saves by
// their size there, and frame time level by level, so a run whose late levels are simply dearer ones does
// not read as drift while a slowdown of every level does.
#include "tests/soak/SoakFigures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace soak {
namespace {

/// `count` levels cycling through three levels of different cost; `late` (from level index `from` on)
/// changes the figures of a level.
template <class Change>
std::vector<LevelFigures> MadeUpRun(int count, int from, Change late) {
  const std::string names[] = {"SS0_LV0", "SS1_LV9", "JUMP_LV0"};
  const double costs[] = {10, 20, 5};
  std::vector<LevelFigures> run;
  for (int i = 0; i < count; ++i) {
    LevelFigures level;
    level.index = i + 1;
    level.level = names[i % 3];
    level.frameCpuMicros = costs[i % 3];
    level.residentMb = 50;
    level.saveBytes = 30000;
    level.eventLogBytes = 1000u * static_cast<unsigned>(i);
    if (i >= from) late(level, i);
    run.push_back(level);
  }
  return run;
}

TEST(SoakFiguresTest, TrendsAreMeasuredAgainstTheReferenceLevelAndLevelByLevel) {
  struct Case {
    const char* name;
    std::vector<LevelFigures> run;
    double residentGrowth, drift;
    std::uintmax_t saveGrowth;
  };
  const Case cases[] = {
      {"flat", MadeUpRun(500, 500, [](LevelFigures&, int) {}), 0, 1, 0},
      {"memory growing after the reference",
       MadeUpRun(500, 100, [](LevelFigures& l, int i) { l.residentMb += 0.02 * (i - 99); }), 0.02 * 400, 1,
       0},
      // One level leaves more resident than the others every time it is played: a peak, not growth.
      {"a dearer level in every cycle",
       MadeUpRun(500, 0,
                 [](LevelFigures& l, int) {
                   if (l.level == "SS1_LV9") l.residentMb = 65;
                 }),
       0, 1, 0},
      {"every level twice as slow at the end",
       MadeUpRun(500, 450, [](LevelFigures& l, int) { l.frameCpuMicros *= 2; }), 0, 2, 0},
      // The last levels are all the dearest one, at its usual cost: no drift.
      {"a dearer mix at the end",
       MadeUpRun(500, 450,
                 [](LevelFigures& l, int) {
                   l.level = "SS1_LV9";
                   l.frameCpuMicros = 20;
                 }),
       0, 1, 0},
      {"saves growing after the reference",
       MadeUpRun(500, 100, [](LevelFigures& l, int i) { l.saveBytes += 10 * (i - 99); }), 0, 1, 10 * 400},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const SoakTrends t = Trends(c.run);
    EXPECT_EQ(t.reference, 99u);
    EXPECT_NEAR(t.residentMostAfter - t.residentUpToReference, c.residentGrowth, 1e-9);
    EXPECT_NEAR(t.frameDrift, c.drift, 1e-9);
    EXPECT_EQ(t.saveMostAfter - t.saveAtReference, c.saveGrowth);
    EXPECT_EQ(t.eventLogMost, 1000u * 499);
  }
}

}  // namespace
}  // namespace soak
