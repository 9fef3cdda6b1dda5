/*
 * Keeps the splash's counters and flags as integers in engine::Prefs, where a missing key reads as
 * 0: nothing shown, no year confirmed, no consent. The public writers change their values first
 * and then call SaveNow once.
 */
#include "frontend/splash/SplashPrefs.h"

#include <string>

#include "core/Saturating.h"
#include "data/config/GameConfig.h"
#include "engine/log/Debug.h"
#include "engine/storage/Prefs.h"

namespace Base {
namespace {

std::string Key(std::string_view key) {
  return std::string(key);
}

void Increment(std::string_view key) {
  engine::Prefs::SetInt(Key(key), Saturating::Add(engine::Prefs::GetInt(Key(key), 0), 1));
}

}  // namespace

bool SplashPrefs::isShowInterstitial(const GameConfig* config) {
  const int shown = engine::Prefs::GetInt(Key(kShowInterstitial), 0);
  // With adShowInterFTUE at 2, stored counts 0 and 1 give true and 2 gives false.
  return shown < (config ? config->adShowInterFTUE : 1);
}

bool SplashPrefs::isShowBanner() {
  return engine::Prefs::GetInt(Key(kShowBanner), 0) == 0;
}

bool SplashPrefs::consentIsOn() {
  return engine::Prefs::GetInt(Key(kConsentIsOn), 0) == 1;
}

void SplashPrefs::consentIsOn(bool on) {
  engine::Prefs::SetInt(Key(kConsentIsOn), on ? 1 : 0);
  SaveNow();
}

void SplashPrefs::CountInterstitialShown() {
  Increment(kShowInterstitial);
  SaveNow();
}

void SplashPrefs::ConfirmYear(std::int32_t year) {
  engine::Prefs::SetInt(Key(kYearSelected), year);
  // The first confirmation takes this count from 0 to 1, after which isShowBanner answers false.
  Increment(kShowBanner);
  SaveNow();
}

void SplashPrefs::SaveNow() {
  // A failed save is only logged, so callers get no sign of it.
  if (!engine::Prefs::Save())
    engine::Debug::LogError("AD SPLASH preferences not saved; kept for the next save");
}

}  // namespace Base
