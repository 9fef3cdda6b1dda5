// The framework part of the player profile: ads and purchase flags, currencies, versions, play and ad
// counters, the A/B group and service identifiers. Setters mirror values to analytics as user properties
// through OnUserProperty, which the analytics gateway subscribes to.
#pragma once

#include <cstdint>
#include <string>

#include "core/Saturating.h"
#include "data/profile/PlayerDataBase.h"
#include "engine/event/Event.h"

namespace Base {

struct UserDataBase : PlayerDataBase {
  bool _isNew = false;
  bool _isRemovedAds = false;
  bool _isVip = false;
  std::int32_t _totalSoftCurrency = 0;
  std::int32_t _totalSoftEarn = 0;
  std::int32_t _totalSoftSpend = 0;
  std::int32_t _totalHardCurrency = 0;
  std::int32_t _totalHardEarn = 0;
  std::int32_t _totalHardSpend = 0;
  std::int32_t _versionInstall = 0;
  std::int32_t _versionCurrent = 0;
  std::int32_t _session = 0;
  std::int64_t _totalPlay = 0;
  std::int64_t _totalTimePlay = 0;
  std::int64_t _adInterstitial = 0;
  std::int64_t _adRewarded = 0;
  std::int64_t _adBanner = 0;
  std::string _abTesting;
  std::string user_id;
  std::string advertising_id;
  std::string appsflyer_id;
  std::string ironSource_id;

  static inline engine::Event<bool> OnVIPChanged;
  static inline engine::Event<bool> OnRemovedAdsChanged;
  /// (amount changed, as a positive number; new balance).
  static inline engine::Event<std::int32_t, std::int32_t> OnSoftCurrencyChanged;
  static inline engine::Event<std::int32_t, std::int32_t> OnHardCurrencyChanged;
  /// (lower-cased title, value as text): the analytics user property seam.
  static inline engine::Event<const std::string&, const std::string&> OnUserProperty;
  /// The group just drawn; the data manager saves on it so the group never changes on the next launch.
  static inline engine::Event<const std::string&> OnAbTestingDrawn;

  bool isNew() const { return _isNew; }
  void isNew(bool value);
  bool isRemovedAds() const { return _isRemovedAds; }
  void isRemovedAds(bool value);
  bool isVIP() const { return _isVip; }
  void isVIP(bool value);
  std::int32_t totalSoftCurrency() const { return _totalSoftCurrency; }
  void totalSoftCurrency(std::int32_t value);
  std::int32_t totalHardCurrency() const { return _totalHardCurrency; }
  void totalHardCurrency(std::int32_t value);
  std::int32_t versionInstall() const { return _versionInstall; }
  void versionInstall(std::int32_t value);
  std::int32_t versionCurrent() const { return _versionCurrent; }
  void versionCurrent(std::int32_t value);
  std::int32_t session() const { return _session; }
  void session(std::int32_t value);
  std::int64_t totalPlay() const { return _totalPlay; }
  void totalPlay(std::int64_t value);
  std::int64_t totalTimePlay() const { return _totalTimePlay; }
  void totalTimePlay(std::int64_t value);
  std::int64_t adInterstitial() const { return _adInterstitial; }
  void adInterstitial(std::int64_t value);
  std::int64_t adRewarded() const { return _adRewarded; }
  void adRewarded(std::int64_t value);
  std::int64_t adBanner() const { return _adBanner; }
  void adBanner(std::int64_t value);
  std::int64_t adTotal() const { return Saturating::Add(_adInterstitial, _adRewarded); }
  /// "A", "B" or "C", drawn uniformly on the first read and kept from then on.
  const std::string& abTesting();
  /// Accepted only while no group is set.
  void abTesting(const std::string& value);

  /// Sends the user property `title` (lower-cased) with `value`; a failing subscriber is logged and
  /// swallowed.
  static void SetUserProperty(const std::string& title, const std::string& value);
};
STUNTLINE_RECORD_DERIVED(UserDataBase, PlayerDataBase, "UserDataBase", _isNew, _isRemovedAds, _isVip,
                         _totalSoftCurrency, _totalSoftEarn, _totalSoftSpend, _totalHardCurrency,
                         _totalHardEarn, _totalHardSpend, _versionInstall, _versionCurrent, _session,
                         _totalPlay, _totalTimePlay, _adInterstitial, _adRewarded, _adBanner, _abTesting,
                         user_id, advertising_id, appsflyer_id, ironSource_id)

}  // namespace Base
