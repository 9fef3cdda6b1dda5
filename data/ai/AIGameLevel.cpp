/*
 * Builds opponent line-ups from the player's rating, using tuning values held by the current
 * instance. The static calls look that instance up anew and fall back to a fixed result, or drop
 * the write, when there is none. GetAIList picks strong, medium and weak classes by the raw
 * rating; Opponent then works out each entry's two figures through ClampedPoint, so the clamp
 * shapes the figures but not the choice of class.
 */
#include "data/ai/AIGameLevel.h"

#include <algorithm>
#include <cmath>

#include "core/SingleInstance.h"

namespace Base {
namespace {

constexpr int kMostStrongOpponents = 2;

template <class F>
float Read(F field) {
  AIGameLevel* live = AIGameLevel::instance.get();
  return live ? live->*field : 0.0f;
}

template <class F>
void Write(F field, float value) {
  if (AIGameLevel* live = AIGameLevel::instance.get()) live->*field = value;
}

long CountOf(const std::vector<AILevelData>& list, AILevelType type) {
  return std::count_if(list.begin(), list.end(), [&](const AILevelData& e) { return e.type == type; });
}

}  // namespace

void AIGameLevel::Awake() {
  ClaimInstance(instance, *this, InstanceRule::LatestWins);
  engine::DontDestroyOnLoad(gameObject());
}

float AIGameLevel::scaleUp() {
  return Read(&AIGameLevel::_scaleUp);
}
void AIGameLevel::scaleUp(float value) {
  Write(&AIGameLevel::_scaleUp, value);
}
float AIGameLevel::scaleDown() {
  return Read(&AIGameLevel::_scaleDown);
}
void AIGameLevel::scaleDown(float value) {
  Write(&AIGameLevel::_scaleDown, value);
}
float AIGameLevel::levelPointMin() {
  return Read(&AIGameLevel::_levelPointMin);
}
void AIGameLevel::levelPointMin(float value) {
  Write(&AIGameLevel::_levelPointMin, value);
}
float AIGameLevel::levelPointMax() {
  return Read(&AIGameLevel::_levelPointMax);
}
void AIGameLevel::levelPointMax(float value) {
  Write(&AIGameLevel::_levelPointMax, value);
}

void AIGameLevel::SetAILevel(const std::vector<float>& pointRates) {
  AIGameLevel* live = instance.get();
  if (live == nullptr || pointRates.size() < 3) return;
  live->levelHigh.pointRate = pointRates[0];
  live->levelMedium.pointRate = pointRates[1];
  live->levelLow.pointRate = pointRates[2];
}

float AIGameLevel::ClampedPoint(float playerLevelPoint) {
  // Not std::clamp: a minimum above the maximum must not be undefined behaviour.
  return std::min(std::max(playerLevelPoint, levelPointMin()), levelPointMax());
}

float AIGameLevel::GetBosterRate(float playerLevelPoint) {
  const float p = ClampedPoint(playerLevelPoint);
  return scaleUp() * p + scaleDown() * p;
}

// With the default tuning a rating of 0 gives 0.1 + 1 − 0.15 × (1 − 0) = 0.95, and a rating of 1
// gives 1.1. Without an instance the tuning reads as 0 and the result is 1.
float AIGameLevel::GetScaleValue(float playerLevelPoint) {
  const float p = ClampedPoint(playerLevelPoint);
  return 0.1f * scaleDown() + 1 - scaleUp() * (scaleDown() - p);
}

float AIGameLevel::GetScaleValueRealTime(float process, float minValue, float maxValue) {
  AIGameLevel* live = instance.get();
  if (live == nullptr) return 1;
  // The upper bound is applied last, so it wins if the two bounds cross.
  return std::min(std::max(live->realTimeCurve.Evaluate(process), minValue), maxValue);
}

// The type has to be copied because GetAIList counts entries by it. The extra is added before the
// clamp: with the default maximum of 1.5, a rating of 1.4 plus an extra of 0.3 counts as 1.5.
AILevelData AIGameLevel::Opponent(const AILevelData& source, float playerLevelPoint) {
  AILevelData entry;
  entry.type = source.type;
  entry.boosterRate = GetBosterRate(source.pointExtra + playerLevelPoint);
  entry.scaleValue = GetScaleValue(source.pointExtra + playerLevelPoint);
  return entry;
}

std::vector<AILevelData> AIGameLevel::GetAIList(float playerLevelPoint, int take) {
  std::vector<AILevelData> list;
  AIGameLevel* live = instance.get();
  if (live == nullptr || take <= 0) return list;
  const auto wanted = static_cast<std::size_t>(take);
  const float p = playerLevelPoint;
  while (list.size() < wanted) {
    if (p >= live->levelHigh.pointRate) {
      // A high rate of 0 or less would divide by zero: the most strong opponents then.
      const float quotient = live->levelHigh.pointRate > 0 ? std::nearbyint(p / live->levelHigh.pointRate)
                                                           : kMostStrongOpponents;
      const float most = kMostStrongOpponents;
      // Held to 1 or 2 before the cast. With a high rate of 0.8, a rating of 0.9 gives 1.125 and
      // one strong opponent; 1.3 gives 1.625 and two.
      const long strong = static_cast<long>(std::max(1.0f, std::min(quotient, most)));
      while (CountOf(list, AILevelType::HIGH) < strong) {
        list.push_back(Opponent(live->levelHigh, p));
        // A short line-up can fill up before the strong count is reached, for example when one
        // opponent is asked for and two would qualify.
        if (list.size() == wanted) return list;
      }
    }
    // Compared as floats so that an odd size rounds up: of 6 entries at most 3 are medium, of 3 at
    // most 2, because 1 is still below 1.5.
    const bool medium =
        p >= live->levelMedium.pointRate &&
        static_cast<float>(CountOf(list, AILevelType::MEDIUM)) < static_cast<float>(take) * 0.5f;
    list.push_back(Opponent(medium ? live->levelMedium : live->levelLow, p));
  }
  return list;
}

}  // namespace Base
