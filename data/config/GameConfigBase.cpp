/*
 * Guarded accessors of the settings record. Each getter hands its field to Repaired by reference,
 * so it is not const: a read may rewrite the field.
 */
#include "data/config/GameConfigBase.h"

#include "data/config/ValueGuard.h"

namespace Base {
using ValueGuard::kNegative;
using ValueGuard::kNotPositive;
using ValueGuard::Repaired;
using ValueGuard::StorePositive;

std::int32_t GameConfigBase::adShowFromLevel() {
  return Repaired(_adShowFromLevel, kNegative, 0);
}
std::int32_t GameConfigBase::rewardLevel() {
  return Repaired(_rewardLevel, kNotPositive, 10);
}
void GameConfigBase::rewardLevel(std::int32_t value) {
  StorePositive(_rewardLevel, value);
}
// The fallback is not the field's initial 500: a stored 0 becomes 100 here and stays 100.
std::int32_t GameConfigBase::rewardByAd() {
  return Repaired(_rewardByAd, kNotPositive, 100);
}
void GameConfigBase::rewardByAd(std::int32_t value) {
  StorePositive(_rewardByAd, value);
}
float GameConfigBase::rewardLevelScale() {
  return Repaired(_rewardLevelScale, kNotPositive, 0.05f);
}
void GameConfigBase::rewardLevelScale(float value) {
  StorePositive(_rewardLevelScale, value);
}
std::int32_t GameConfigBase::reviceCountDown() {
  return Repaired(_reviceCountDown, kNegative, 5);
}
// Zero is in range and is kept; a stored -1 becomes 0, not the initial 3.
std::int32_t GameConfigBase::reviceCountMax() {
  return Repaired(_reviceCountMax, kNegative, 0);
}
std::int32_t GameConfigBase::reviceNoThankCountDown() {
  return Repaired(_reviceNoThankCountDown, kNegative, 2);
}

}  // namespace Base
