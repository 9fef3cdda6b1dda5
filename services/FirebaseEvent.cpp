/*
 * Gives every analytics constant its text, in the order the class declares them. Some texts are
 * whole event names, some are prefixes ending in "_" that a caller completes, and the rest are
 * parameter keys, parameter values and user property names. Nothing is computed or checked here.
 * Reports know only the text, so a constant can be renamed without effect on them, while an edited
 * literal starts a new series apart from the data already collected.
 */
#include "services/FirebaseEvent.h"

namespace Base {

// The "_all" names are complete. They stay distinct from the prefixed names below as long as no
// suffix is itself "all", since "level_start_" plus "all" gives this same text.
const std::string FirebaseEvent::LEVEL_START_ALL_EVENT = "level_start_all";
const std::string FirebaseEvent::LEVEL_WIN_ALL_EVENT = "level_win_all";
const std::string FirebaseEvent::LEVEL_REVIVE_ALL_EVENT = "level_revive_all";
const std::string FirebaseEvent::LEVEL_FAILED_ALL_EVENT = "level_failed_all";
const std::string FirebaseEvent::LEVEL_DIED_ALL_EVENT = "level_died_all";
// The five level prefixes starting here end in "_" so that a suffix can follow directly:
// "level_start_" plus "12" gives "level_start_12". The longest take 13 of the 32 characters that
// AnalyticsNames::EventName keeps, which leaves 19 for the suffix before the end is cut.
const std::string FirebaseEvent::LEVEL_START_EVENT = "level_start_";
const std::string FirebaseEvent::LEVEL_WIN_EVENT = "level_win_";
const std::string FirebaseEvent::LEVEL_REVIVE_EVENT = "level_revive_";
const std::string FirebaseEvent::LEVEL_FAILED_EVENT = "level_failed_";
const std::string FirebaseEvent::LEVEL_DIED_EVENT = "level_died_";
const std::string FirebaseEvent::SCREEN_HOME_CLICK_EVENT = "screen_home_click";
const std::string FirebaseEvent::SCREEN_BONUS_CLICK_EVENT = "screen_bonus_click";
const std::string FirebaseEvent::SCREEN_MODE_CLICK_EVENT = "screen_mode_click";
const std::string FirebaseEvent::RATE_SUBMMIMT_EVENT = "rate_submit";
const std::string FirebaseEvent::RATE_CLOSE_EVENT = "rate_close";
// A whole name despite its "level_" start: it has no trailing "_" and takes no suffix.
const std::string FirebaseEvent::LEVEL_JUMP_TIMEOUT = "level_jump_timeout";
const std::string FirebaseEvent::LEVEL_PARAM = "level";
const std::string FirebaseEvent::USE_CAR_PARAM = "use_car";
const std::string FirebaseEvent::USE_CHAR_PARAM = "use_char";
const std::string FirebaseEvent::TIME_PLAY_PARAM = "time_play";
const std::string FirebaseEvent::POSITION_REVIVE_PARAM = "position_revive";
const std::string FirebaseEvent::BUTTON_PARAM = "button";
// The word order differs from the constant's name as well as the spelling, so look this key up in
// reports by its literal.
const std::string FirebaseEvent::CURRENCY_POSITION_PARAM = "possition_currency";
const std::string FirebaseEvent::PLAY_VALUE = "play";
const std::string FirebaseEvent::GARAGE_VALUE = "garage";
const std::string FirebaseEvent::SHOP_VALUE = "shop";
const std::string FirebaseEvent::DAILY_REWARD_VALUE = "daily_reward";
const std::string FirebaseEvent::FREE_GIFT_VALUE = "free_gift";
const std::string FirebaseEvent::FREE_COINS_VALUE = "free_coins";
const std::string FirebaseEvent::SETTING_VALUE = "setting";
const std::string FirebaseEvent::HOME_VALUE = "home";
// AnalyticsNames::TextValue keeps the leading space: a text that already holds "_" skips the
// splitting and lower-casing, and nothing there trims. This value therefore never compares equal
// to CURRENCY_POSITION_X3_VALUE.
const std::string FirebaseEvent::X3_COINS_VALUE = " x3_coins";
const std::string FirebaseEvent::NEXT_VALUE = "next";
const std::string FirebaseEvent::MISSOUT_VALUE = "missout";
const std::string FirebaseEvent::RESTART_VALUE = "restart";
const std::string FirebaseEvent::SKIP_VALUE = "skip";
// The same text as COINS_CURRENCY_VALUE, so only the key it is sent under can tell the two apart.
const std::string FirebaseEvent::UPGRADE_COINS_VALUE = "coins";
const std::string FirebaseEvent::UPGRADE_ADS_VALUE = "ads";
const std::string FirebaseEvent::COINS_CURRENCY_VALUE = "coins";
const std::string FirebaseEvent::CURRENCY_POSITION_FREE_COIN_VALUE = "free_coins";
const std::string FirebaseEvent::CURRENCY_POSITION_X3_VALUE = "x3_coins";
const std::string FirebaseEvent::CURRENCY_POSITION_DAILY_VALUE = "daily";
const std::string FirebaseEvent::CURRENCY_POSITION_INGAME_WIN_VALUE = "ingame_win";
const std::string FirebaseEvent::CURRENCY_POSITION_INGAME_FAIL_VALUE = "ingame_fail";
const std::string FirebaseEvent::CURRENCY_POSITION_IAP_VALUE = "iap";
const std::string FirebaseEvent::CURRENCY_POSITION_UPGRADE_SPEED_VALUE = "upgrade_speed";
// Of the four upgrade positions only the speed one starts with "upgrade_"; these three end in
// "_speed" instead, so a report filter has to list all four texts.
const std::string FirebaseEvent::CURRENCY_POSITION_UPGRADE_BRAKE_VALUE = "brake_speed";
const std::string FirebaseEvent::CURRENCY_POSITION_UPGRADE_HANDLING_VALUE = "handling_speed";
const std::string FirebaseEvent::CURRENCY_POSITION_UPGRADE_NITRO_VALUE = "nitro_speed";
const std::string FirebaseEvent::CURRENCY_POSITION_REVIVE_VALUE = "revive";
const std::string FirebaseEvent::CURRENCY_POSITION_UNLOCK_CAR_VALUE = "unlock_car";
const std::string FirebaseEvent::CURRENCY_POSITION_UNLOCK_CHARACTER_VALUE = "unlock_character";
const std::string FirebaseEvent::CURRENCY_POSITION_UNLOCK_WHEEL_VALUE = "unlock_wheel";
// The text shares no word with the constant's name; search reports for the literal.
const std::string FirebaseEvent::MODE_CLICK_DODIDERE = "ruvi_ramp";
const std::string FirebaseEvent::MODE_CLICK_FREECITY = "free_city";
const std::string FirebaseEvent::MODE_CLICK_CARJUMP = "car_jump";
const std::string FirebaseEvent::MODE_CLICK_SPECIALCITY = "special_city";

const std::string FirebaseEvent::YEAR_CONFIRM_SHOW_EVENT = "year_confirm_show";
const std::string FirebaseEvent::YEAR_CONFIRM_CLICK_EVENT = "year_confirm_click";
// At 23 characters this and the auto-close name are the longest whole event names here, well
// inside the 32-character cut.
const std::string FirebaseEvent::YEAR_CONFIRM_CLICK_NONE_EVENT = "year_confirm_click_none";
const std::string FirebaseEvent::YEAR_CONFIRM_AUTO_CLOSE_EVENT = "year_confirm_auto_close";
const std::string FirebaseEvent::LOAD_SCENE_GAME_EVENT = "load_scene_game";
const std::string FirebaseEvent::AD_MANAGER_INIT_EVENT = "ad_manganger_init";

const std::string FirebaseEvent::AD_SUCCESS_EVENT = "ad_success";
// AD_SUCCESS_EVENT equals this prefix plus "success", so an event composed with that suffix is
// counted under the same name.
const std::string FirebaseEvent::AD_EVENT_PREFIX = "ad_";
const std::string FirebaseEvent::PAID_AD_IMPRESSION_EVENT = "paid_ad_impression";
const std::string FirebaseEvent::AD_INIT_EXCEPTION_EVENT = "ad_init_exception";

const std::string FirebaseEvent::SET_USER_PROPERTY_EVENT = "set_user_property";
// EventName lower-cases without splitting words, giving "dofetchremotedata_". The prefix fills 18
// of the 32 characters, so a suffix longer than 14 loses its end.
const std::string FirebaseEvent::DO_FETCH_REMOTE_DATA_EVENT_PREFIX = "DoFetchRemoteData_";
const std::string FirebaseEvent::TUTORIAL_STEP_EVENT_PREFIX = "tutotial_";

const std::string FirebaseEvent::USER_PROPERTY_IS_NEW = "is_new";
const std::string FirebaseEvent::USER_PROPERTY_IS_REMOVED_ADS = "is_removed_ads";
const std::string FirebaseEvent::USER_PROPERTY_IS_VIP = "is_VIP";
const std::string FirebaseEvent::USER_PROPERTY_SOFT_CURRENCY = "soft_currency";
const std::string FirebaseEvent::USER_PROPERTY_SOFT_CURRENCY_EARN = "soft_currency_earn";
const std::string FirebaseEvent::USER_PROPERTY_SOFT_CURRENCY_SPEND = "soft_currency_spend";
const std::string FirebaseEvent::USER_PROPERTY_HARD_CURRENCY = "hard_currency";
const std::string FirebaseEvent::USER_PROPERTY_HARD_CURRENCY_EARN = "hard_currency_earn";
const std::string FirebaseEvent::USER_PROPERTY_HARD_CURRENCY_SPEND = "hard_currency_spend";
const std::string FirebaseEvent::USER_PROPERTY_VERSION_INSTALL = "version_install";
const std::string FirebaseEvent::USER_PROPERTY_VERSION_CURRENT = "version_current";
const std::string FirebaseEvent::USER_PROPERTY_SESSION = "session";
const std::string FirebaseEvent::USER_PROPERTY_TOTAL_PLAY = "total_play";
// Lower-casing alone gives "total_timeplay": ParameterKey adds no "_" before a capital, unlike
// TextValue.
const std::string FirebaseEvent::USER_PROPERTY_TOTAL_TIME_PLAY = "total_timePlay";
const std::string FirebaseEvent::USER_PROPERTY_AD_INTERSTITIAL = "ad_interstitial";
const std::string FirebaseEvent::USER_PROPERTY_AD_REWARDED = "ad_rewarded";
const std::string FirebaseEvent::USER_PROPERTY_AD_BANNER = "ad_banner";
const std::string FirebaseEvent::USER_PROPERTY_AB_TESTING = "ab_testing";

const std::string FirebaseEvent::USER_PROPERTY_USER_ID = "user_id";
const std::string FirebaseEvent::USER_PROPERTY_APPSFLYER_ID = "appsflyer_id";
const std::string FirebaseEvent::USER_PROPERTY_ADVERTISING_ID = "advertising_id";
const std::string FirebaseEvent::USER_PROPERTY_IRONSOURCE_ID = "ironSource_id";

}  // namespace Base
