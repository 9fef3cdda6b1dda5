// The start-up splash's counters and flags in the preferences store: how many start-up interstitials were
// shown, how often the birth year was confirmed, the confirmed year and the player's advertising consent.
// Every change is saved at once, after the value changed.
#pragma once

#include <cstdint>
#include <string_view>

namespace Base {

struct GameConfig;

class SplashPrefs {
 public:
  static constexpr std::string_view kShowInterstitial = "isShowInterstitial";
  static constexpr std::string_view kShowBanner = "isShowBanner";
  static constexpr std::string_view kConsentIsOn = "consentIsOn";
  static constexpr std::string_view kYearSelected = "yearSelected";

  /// A start-up interstitial is still due: fewer shown than the configuration's adShowInterFTUE, or none
  /// shown when there is no configuration.
  static bool isShowInterstitial(const GameConfig* config);
  /// The birth year was never confirmed: the picker and its rectangle ad are offered.
  static bool isShowBanner();
  static bool consentIsOn();
  static void consentIsOn(bool on);
  /// One more start-up interstitial shown.
  static void CountInterstitialShown();
  /// `year` confirmed: stored, and one more confirmation counted.
  static void ConfirmYear(std::int32_t year);

 private:
  static void SaveNow();
};

}  // namespace Base
