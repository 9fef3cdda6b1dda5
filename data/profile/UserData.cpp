#include "data/profile/UserData.h"

#include <fmt/format.h>

#include "engine/log/Debug.h"

namespace Base {

float UserData::winPoint() {
  if (_winPoint <= 0) _winPoint = 0.1f;
  return _winPoint;
}

float UserData::losePoint() {
  if (_losePoint >= 0) _losePoint = -1;
  return _losePoint;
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
  levelPoint(_levelPoint + win * static_cast<float>(_winStreak) + lose * static_cast<float>(_loseStreak));
  engine::Debug::Log(fmt::format("Set Level Point: winStreak: {} loseStreak: {} levelPoint: {}", _winStreak,
                                 _loseStreak, _levelPoint));
}

}  // namespace Base
