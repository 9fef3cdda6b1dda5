/*
 * Keeps the skill rating in range: the factor getters repair bad stored values, the streak setters
 * let a positive streak clear its opposite, and SetLevelPoint combines them into the new rating.
 */
#include "data/profile/UserData.h"

#include <fmt/format.h>

#include "data/config/ValueGuard.h"
#include "engine/log/Debug.h"

namespace Base {

float UserData::winPoint() {
  return ValueGuard::Repaired(_winPoint, ValueGuard::kNotPositive, 0.1f);
}

float UserData::losePoint() {
  return ValueGuard::Repaired(_losePoint, ValueGuard::kNotNegative, -1.0f);
}

void UserData::levelPoint(float value) {
  // The finite check is needed for positive infinity; NaN already fails the comparison.
  _levelPoint = ValueGuard::Finite(value) && value > 0 ? value : 0;
}

void UserData::winStreak(std::int32_t value) {
  _winStreak = value;
  if (value > 0) _loseStreak = 0;
}

void UserData::loseStreak(std::int32_t value) {
  _loseStreak = value;
  if (value > 0) _winStreak = 0;
}

void UserData::SetLevelPoint() {
  const float win = winPoint();
  const float lose = losePoint();
  // From 0.5, three wins at 0.1 give 0.8; one loss at -1 then gives -0.2, stored as 0.
  levelPoint(_levelPoint + win * static_cast<float>(_winStreak) + lose * static_cast<float>(_loseStreak));
  engine::Debug::Log(fmt::format("Set Level Point: winStreak: {} loseStreak: {} levelPoint: {}", _winStreak,
                                 _loseStreak, _levelPoint));
}

}  // namespace Base
