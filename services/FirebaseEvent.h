// The analytics vocabulary, exactly as sent (misspellings and X3_COINS_VALUE's leading space included): first
// the 57 names the gameplay and screens log with, in their table's order, then the other names the game
// sends.
#pragma once

#include <string>

namespace Base {

// Groups the names as static members, so no object is ever needed to use them. Each is only
// declared here and gets its text in the source file; a constant used without a definition there
// fails at link time. They are std::string objects rather than compile-time literals, so a static
// initialiser in another source file should not count on them being constructed already.
class FirebaseEvent {
 public:
  static const std::string LEVEL_START_ALL_EVENT;
  static const std::string LEVEL_WIN_ALL_EVENT;
  static const std::string LEVEL_REVIVE_ALL_EVENT;
  static const std::string LEVEL_FAILED_ALL_EVENT;
  static const std::string LEVEL_DIED_ALL_EVENT;
  // From here to LEVEL_DIED_EVENT the names are prefixes, not events; logging one without a suffix
  // would send a name ending in "_".
  static const std::string LEVEL_START_EVENT;
  static const std::string LEVEL_WIN_EVENT;
  static const std::string LEVEL_REVIVE_EVENT;
  static const std::string LEVEL_FAILED_EVENT;
  static const std::string LEVEL_DIED_EVENT;
  static const std::string SCREEN_HOME_CLICK_EVENT;
  static const std::string SCREEN_BONUS_CLICK_EVENT;
  static const std::string SCREEN_MODE_CLICK_EVENT;
  static const std::string RATE_SUBMMIMT_EVENT;
  static const std::string RATE_CLOSE_EVENT;
  static const std::string LEVEL_JUMP_TIMEOUT;
  // The constants ending in _PARAM are keys; they go with a value and are not event names
  // themselves.
  static const std::string LEVEL_PARAM;
  static const std::string USE_CAR_PARAM;
  static const std::string USE_CHAR_PARAM;
  static const std::string TIME_PLAY_PARAM;
  static const std::string POSITION_REVIVE_PARAM;
  static const std::string BUTTON_PARAM;
  static const std::string CURRENCY_POSITION_PARAM;
  // From here to MODE_CLICK_SPECIALCITY the constants are parameter values. Their letters are all
  // lower case, so AnalyticsNames::TextValue returns them unchanged.
  static const std::string PLAY_VALUE;
  static const std::string GARAGE_VALUE;
  static const std::string SHOP_VALUE;
  static const std::string DAILY_REWARD_VALUE;
  static const std::string FREE_GIFT_VALUE;
  static const std::string FREE_COINS_VALUE;
  static const std::string SETTING_VALUE;
  static const std::string HOME_VALUE;
  // Not interchangeable with CURRENCY_POSITION_X3_VALUE, whose text lacks the leading space.
  static const std::string X3_COINS_VALUE;
  static const std::string NEXT_VALUE;
  static const std::string MISSOUT_VALUE;
  static const std::string RESTART_VALUE;
  static const std::string SKIP_VALUE;
  static const std::string UPGRADE_COINS_VALUE;
  static const std::string UPGRADE_ADS_VALUE;
  static const std::string COINS_CURRENCY_VALUE;
  // Holds the same text as FREE_COINS_VALUE but is a separate constant, so editing one leaves the
  // other as it was.
  static const std::string CURRENCY_POSITION_FREE_COIN_VALUE;
  static const std::string CURRENCY_POSITION_X3_VALUE;
  static const std::string CURRENCY_POSITION_DAILY_VALUE;
  static const std::string CURRENCY_POSITION_INGAME_WIN_VALUE;
  static const std::string CURRENCY_POSITION_INGAME_FAIL_VALUE;
  static const std::string CURRENCY_POSITION_IAP_VALUE;
  static const std::string CURRENCY_POSITION_UPGRADE_SPEED_VALUE;
  static const std::string CURRENCY_POSITION_UPGRADE_BRAKE_VALUE;
  static const std::string CURRENCY_POSITION_UPGRADE_HANDLING_VALUE;
  static const std::string CURRENCY_POSITION_UPGRADE_NITRO_VALUE;
  static const std::string CURRENCY_POSITION_REVIVE_VALUE;
  static const std::string CURRENCY_POSITION_UNLOCK_CAR_VALUE;
  static const std::string CURRENCY_POSITION_UNLOCK_CHARACTER_VALUE;
  static const std::string CURRENCY_POSITION_UNLOCK_WHEEL_VALUE;
  static const std::string MODE_CLICK_DODIDERE;
  static const std::string MODE_CLICK_FREECITY;
  static const std::string MODE_CLICK_CARJUMP;
  static const std::string MODE_CLICK_SPECIALCITY;

  // Sent by the start-up splash.
  static const std::string YEAR_CONFIRM_SHOW_EVENT;
  static const std::string YEAR_CONFIRM_CLICK_EVENT;
  // Begins with the whole text of YEAR_CONFIRM_CLICK_EVENT, so a report that matches by prefix
  // counts both; match these names in full.
  static const std::string YEAR_CONFIRM_CLICK_NONE_EVENT;
  static const std::string YEAR_CONFIRM_AUTO_CLOSE_EVENT;
  static const std::string LOAD_SCENE_GAME_EVENT;
  // Its text also begins with "ad_", so a filter on that prefix picks it up along with the ad
  // events below.
  static const std::string AD_MANAGER_INIT_EVENT;

  // Sent by the ads manager, the revenue report and the network integrations; "ad_" starts the composed ad
  // events.
  static const std::string AD_SUCCESS_EVENT;
  // Three characters long, which leaves 29 for the rest of a composed name before EventName cuts
  // it.
  static const std::string AD_EVENT_PREFIX;
  static const std::string PAID_AD_IMPRESSION_EVENT;
  static const std::string AD_INIT_EXCEPTION_EVENT;

  // Sent by the analytics manager and its typed helpers; the prefixes are followed by a status name, or by
  // step "_" total.
  static const std::string SET_USER_PROPERTY_EVENT;
  static const std::string DO_FETCH_REMOTE_DATA_EVENT_PREFIX;
  // Step 2 of 5 gives "tutotial_2_5". The total is part of the name, so changing the number of
  // steps renames every step's event.
  static const std::string TUTORIAL_STEP_EVENT_PREFIX;

  // User properties set by the player profile (names lower-cased before sending).
  static const std::string USER_PROPERTY_IS_NEW;
  static const std::string USER_PROPERTY_IS_REMOVED_ADS;
  // The capitals do not survive lower-casing: look for "is_vip" in reports.
  static const std::string USER_PROPERTY_IS_VIP;
  // Soft and hard currency have matching sets of three: the plain name, then the same name with
  // "_earn" and "_spend". A change to one set's pattern needs the same change in the other.
  static const std::string USER_PROPERTY_SOFT_CURRENCY;
  static const std::string USER_PROPERTY_SOFT_CURRENCY_EARN;
  static const std::string USER_PROPERTY_SOFT_CURRENCY_SPEND;
  static const std::string USER_PROPERTY_HARD_CURRENCY;
  static const std::string USER_PROPERTY_HARD_CURRENCY_EARN;
  static const std::string USER_PROPERTY_HARD_CURRENCY_SPEND;
  static const std::string USER_PROPERTY_VERSION_INSTALL;
  static const std::string USER_PROPERTY_VERSION_CURRENT;
  static const std::string USER_PROPERTY_SESSION;
  static const std::string USER_PROPERTY_TOTAL_PLAY;
  static const std::string USER_PROPERTY_TOTAL_TIME_PLAY;
  // The three ad formats each have their own property; their texts start with "ad_" like the ad
  // events, but they are properties and not events.
  static const std::string USER_PROPERTY_AD_INTERSTITIAL;
  static const std::string USER_PROPERTY_AD_REWARDED;
  static const std::string USER_PROPERTY_AD_BANNER;
  static const std::string USER_PROPERTY_AB_TESTING;

  // Identity properties set by SetUserId.
  static const std::string USER_PROPERTY_USER_ID;
  static const std::string USER_PROPERTY_APPSFLYER_ID;
  static const std::string USER_PROPERTY_ADVERTISING_ID;
  // Written with a capital in its text, so lower-casing turns it into "ironsource_id"; the other
  // three identity names are lower case already.
  static const std::string USER_PROPERTY_IRONSOURCE_ID;
};

}  // namespace Base
