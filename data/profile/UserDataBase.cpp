/*
 * Stores profile values and reports each change to the OnUserProperty subscribers. Most setters go
 * through Changed, which drops a value equal to the stored one, while the two currencies share
 * SetCurrency, which also keeps running totals of what was earned and spent. Both send their text
 * through SetUserProperty. Currency, ad removal and VIP changes raise an event of their own as
 * well, after the new value is stored.
 */
#include "data/profile/UserDataBase.h"

#include <cctype>
#include <exception>
#include <type_traits>

#include "core/Saturating.h"
#include "engine/app/Random.h"
#include "engine/log/Debug.h"

namespace Base {
namespace {

std::string Text(const std::string& value) {
  return value;
}
// Without this overload the template would take a bool and send "1" or "0".
std::string Text(bool value) {
  return value ? "True" : "False";
}
template <class T>
std::string Text(T value) {
  return std::to_string(value);
}

/// Stores `value` and sends it when it differs (and, for counters, is positive); answers whether it did.
template <class T>
bool Changed(T& stored, T value, const char* property, bool positiveOnly = false) {
  if (value == stored) return false;
  // Strings come through here too, and comparing one with 0 would not compile.
  if constexpr (std::is_arithmetic_v<T>) {
    if (positiveOnly && value <= 0) return false;
  }
  stored = value;
  UserDataBase::SetUserProperty(property, Text(value));
  return true;
}

/// The currency setter rule shared by soft and hard currency.
void SetCurrency(std::int32_t& balance, std::int32_t& earned, std::int32_t& spent, std::int32_t value,
                 const std::string& prefix, engine::Event<std::int32_t, std::int32_t>& changed) {
  if (value == balance) return;
  // From a balance of 100, setting 70 gives a difference of 30: spent grows by 30 and subscribers
  // get (30, 70).
  const std::int32_t difference =
      value < balance ? Saturating::Sub(balance, value) : Saturating::Sub(value, balance);
  if (value < balance) {
    spent = Saturating::Add(spent, difference);
    UserDataBase::SetUserProperty(prefix + "_spend", Text(spent));
  } else {
    earned = Saturating::Add(earned, difference);
    UserDataBase::SetUserProperty(prefix + "_earn", Text(earned));
  }
  balance = value;
  UserDataBase::SetUserProperty(prefix, Text(balance));
  changed(difference, balance);
}

}  // namespace

void UserDataBase::isNew(bool value) {
  Changed(_isNew, value, "is_new");
}
void UserDataBase::isRemovedAds(bool value) {
  if (Changed(_isRemovedAds, value, "is_removed_ads")) OnRemovedAdsChanged(value);
}
void UserDataBase::isVIP(bool value) {
  if (Changed(_isVip, value, "is_VIP")) OnVIPChanged(value);
}
void UserDataBase::totalSoftCurrency(std::int32_t value) {
  SetCurrency(_totalSoftCurrency, _totalSoftEarn, _totalSoftSpend, value, "soft_currency",
              OnSoftCurrencyChanged);
}
void UserDataBase::totalHardCurrency(std::int32_t value) {
  SetCurrency(_totalHardCurrency, _totalHardEarn, _totalHardSpend, value, "hard_currency",
              OnHardCurrencyChanged);
}
void UserDataBase::versionInstall(std::int32_t value) {
  Changed(_versionInstall, value, "version_install");
}
void UserDataBase::versionCurrent(std::int32_t value) {
  Changed(_versionCurrent, value, "version_current");
}
void UserDataBase::session(std::int32_t value) {
  Changed(_session, value, "session", true);
}
void UserDataBase::totalPlay(std::int64_t value) {
  Changed(_totalPlay, value, "total_play", true);
}
void UserDataBase::totalTimePlay(std::int64_t value) {
  Changed(_totalTimePlay, value, "total_timePlay", true);
}
void UserDataBase::adInterstitial(std::int64_t value) {
  Changed(_adInterstitial, value, "ad_interstitial", true);
}
void UserDataBase::adRewarded(std::int64_t value) {
  Changed(_adRewarded, value, "ad_rewarded", true);
}
void UserDataBase::adBanner(std::int64_t value) {
  Changed(_adBanner, value, "ad_banner", true);
}

const std::string& UserDataBase::abTesting() {
  if (_abTesting.empty()) {
    static const char* const kGroups[] = {"A", "B", "C"};
    // The setter accepts the draw because the group is still empty. It must be stored before the
    // event is raised, so that a save made by a subscriber already contains it.
    abTesting(kGroups[engine::Random::Range(0, 3)]);
    OnAbTestingDrawn(_abTesting);
  }
  return _abTesting;
}

void UserDataBase::abTesting(const std::string& value) {
  if (value.empty() || !_abTesting.empty()) return;
  Changed(_abTesting, value, "ab_testing");
}

void UserDataBase::SetUserProperty(const std::string& title, const std::string& value) {
  std::string lower = title;
  // The cast keeps std::tolower defined for negative chars. "is_VIP" goes out as "is_vip".
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  // An exception let through here would leave SetCurrency halfway, with the earned or spent total
  // raised but the balance still old.
  try {
    OnUserProperty(lower, value);
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
  }
}

}  // namespace Base
