/*
 * Compares analytics name constants with the exact text that is sent, so that a tidied spelling
 * fails here instead of splitting the collected data under two names. One test pins the odd
 * spellings, and the other joins prefixes with numbers into event names.
 */
#include "services/FirebaseEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Base {
namespace {

// The names whose spelling differs from what a reader would expect: each is sent exactly as written here.
TEST(FirebaseEventTest, OddSpellingsAreKeptAsSent) {
  // The first value has a leading space and the second has none, so the two are not
  // interchangeable.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {FirebaseEvent::X3_COINS_VALUE, " x3_coins"},
      {FirebaseEvent::CURRENCY_POSITION_X3_VALUE, "x3_coins"},
      {FirebaseEvent::RATE_SUBMMIMT_EVENT, "rate_submit"},
      {FirebaseEvent::CURRENCY_POSITION_PARAM, "possition_currency"},
      {FirebaseEvent::CURRENCY_POSITION_UPGRADE_BRAKE_VALUE, "brake_speed"},
      {FirebaseEvent::MODE_CLICK_DODIDERE, "ruvi_ramp"},
      {FirebaseEvent::AD_MANAGER_INIT_EVENT, "ad_manganger_init"},
      {FirebaseEvent::TUTORIAL_STEP_EVENT_PREFIX, "tutotial_"},
      {FirebaseEvent::USER_PROPERTY_IS_VIP, "is_VIP"},
      {FirebaseEvent::USER_PROPERTY_TOTAL_TIME_PLAY, "total_timePlay"},
  };
  for (const auto& [name, sent] : cases) EXPECT_EQ(name, sent);
}

TEST(FirebaseEventTest, PerLevelPrefixesComposeIntoTheLevelEventNames) {
  // The win prefix already ends in an underscore and gets another, hence two in a row; the start
  // prefix takes the number directly.
  EXPECT_EQ(FirebaseEvent::LEVEL_WIN_EVENT + "_" + std::to_string(0) + "_" + std::to_string(3),
            "level_win__0_3");
  EXPECT_EQ(FirebaseEvent::LEVEL_START_EVENT + std::to_string(0) + "_" + std::to_string(3),
            "level_start_0_3");
  EXPECT_EQ(FirebaseEvent::DO_FETCH_REMOTE_DATA_EVENT_PREFIX + "Checking", "DoFetchRemoteData_Checking");
}

}  // namespace
}  // namespace Base
