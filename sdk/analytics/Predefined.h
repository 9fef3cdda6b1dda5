// The analytics service's predefined event and parameter names, for the typed helpers that send them.
#pragma once

namespace sdk::analytics {

// Plain C strings, so the same constant fits both the string_view that LogEvent takes and the
// std::string that Parameter takes. A new name must pass Analytics' own name check or its event is
// dropped; the longest here, "spend_virtual_currency", has 22 of the 40 characters allowed.
struct Predefined {
  static constexpr const char* kEventEarnVirtualCurrency = "earn_virtual_currency";
  static constexpr const char* kEventSpendVirtualCurrency = "spend_virtual_currency";
  static constexpr const char* kEventTutorialBegin = "tutorial_begin";
  static constexpr const char* kEventTutorialComplete = "tutorial_complete";
  static constexpr const char* kEventLevelUp = "level_up";
  static constexpr const char* kEventLevelStart = "level_start";
  static constexpr const char* kEventLevelEnd = "level_end";
  static constexpr const char* kEventAdImpression = "ad_impression";

  // Keys for Parameter, whose constructor picks the stored type: Parameter(kParameterLevel, 5)
  // holds a 64-bit integer, while 5.0 would hold a double.
  static constexpr const char* kParameterValue = "value";
  static constexpr const char* kParameterVirtualCurrencyName = "virtual_currency_name";
  static constexpr const char* kParameterCharacter = "character";
  static constexpr const char* kParameterLevel = "level";
  static constexpr const char* kParameterLevelName = "level_name";
  static constexpr const char* kParameterAdPlatform = "ad_platform";
  static constexpr const char* kParameterAdSource = "ad_source";
  static constexpr const char* kParameterAdUnitName = "ad_unit_name";
  static constexpr const char* kParameterAdFormat = "ad_format";
  static constexpr const char* kParameterCurrency = "currency";
};

}  // namespace sdk::analytics
