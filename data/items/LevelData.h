// The player level record of the profile: progress inside the current level and what fills it.
// Distinct from the catalogue level Base::Brimwood::LevelData.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "core/Saturating.h"
#include "engine/storage/Record.h"

namespace Base {

struct LevelData {
  float _process = 0;
  std::int32_t _level = 1;
  std::int32_t levelMax = 10;
  std::int32_t processBase = 1000;
  std::int32_t processStep = 0;
  float processScale = 1;

  float process() const { return _process; }
  void process(float value) {
    if (value != _process) _process = value;
  }
  std::int32_t level() const { return std::min(_level, levelMax); }
  /// Stored unclamped.
  void level(std::int32_t value) { _level = value; }
  float processComplete() const { return ProcessGoal(processBase, processStep, processScale, level()); }
  /// The progress that fills `level`: base + floor(scale × step × level); shared with achievements.
  static float ProcessGoal(std::int32_t base, std::int32_t step, float scale, std::int32_t level) {
    return static_cast<float>(base) + std::floor(scale * static_cast<float>(Saturating::Mul(step, level)));
  }
  float currentProcessPercent() const { return process() / processComplete(); }
  bool isLevelUp() const { return currentProcessPercent() >= 1; }
  bool isLevelMax() const { return false; }
  /// Only when the level is full: the rest carries over, and `_level` may pass levelMax by one.
  void LevelUp() {
    if (!isLevelUp()) return;
    process(process() - processComplete());
    _level = Saturating::Add(level(), 1);
  }
};
STUNTLINE_RECORD(LevelData, "LevelData", _process, _level, levelMax, processBase, processStep, processScale)

}  // namespace Base
