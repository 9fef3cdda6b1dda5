// Turns the player's rating (the profile's levelPoint) into a line-up of strong, medium and weak opponents,
// and a race's progress into a real-time scale. Static accessors work on the latest instance, which persists.
#pragma once

#include <vector>

#include "data/ai/AILevelData.h"
#include "engine/math/AnimationCurve.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Base {

class AIGameLevel : public engine::Behaviour {
 public:
  engine::AnimationCurve realTimeCurve;
  float _scaleUp = 0.15f;
  float _scaleDown = 1;
  float _levelPointMin = 0;
  float _levelPointMax = 1.5f;
  AILevelData levelHigh{.pointRate = 0.8f, .type = AILevelType::HIGH};
  AILevelData levelMedium{.pointRate = 0.5f, .type = AILevelType::MEDIUM};
  AILevelData levelLow{.pointRate = 0.2f, .type = AILevelType::LOW};
  static inline engine::Ref<AIGameLevel> instance;

  void Awake() override;

  // The tuning of the instance; 0 without one, and writes are then dropped.
  static float scaleUp();
  static void scaleUp(float value);
  static float scaleDown();
  static void scaleDown(float value);
  static float levelPointMin();
  static void levelPointMin(float value);
  static float levelPointMax();
  static void levelPointMax(float value);

  /// Entries 0, 1 and 2 become the high, medium and low point rates; fewer than three change nothing.
  static void SetAILevel(const std::vector<float>& pointRates);
  /// scaleUp × p + scaleDown × p, p the rating clamped to [levelPointMin, levelPointMax].
  static float GetBosterRate(float playerLevelPoint);
  /// 0.1 × scaleDown + 1 − scaleUp × (scaleDown − p), p clamped as above.
  static float GetScaleValue(float playerLevelPoint);
  /// The curve at `process`, clamped to [minValue, maxValue]; 1 without an instance.
  static float GetScaleValueRealTime(float process, float minValue, float maxValue);
  /// `take` opponents: up to two strong ones while the rating reaches the high rate, medium ones up to half
  /// the line-up while it reaches the medium rate, weak ones for the rest. Empty without an instance.
  static std::vector<AILevelData> GetAIList(float playerLevelPoint, int take);

 private:
  static float ClampedPoint(float playerLevelPoint);
  static AILevelData Opponent(const AILevelData& source, float playerLevelPoint);
};

}  // namespace Base
