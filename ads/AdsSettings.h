// The one settings asset of the advertising code: networks and their order, banner and medium-rectangle
// choices, reload and pacing figures, application keys and unit ids per platform, the attribution keys.
// Shipped as assets/settings/AdsSettingsAsset.json; keys and ids live only there, never in code.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ads/AdMediation.h"
#include "ads/AdUnitId.h"
#include "ads/AdUnitIdBase.h"
#include "ads/BannerPos.h"
#include "ads/DevicePlatform.h"
#include "engine/storage/Record.h"

namespace Base::Ads {

struct AdsSettings {
  static constexpr std::string_view resDir = "settings";
  static constexpr std::string_view fileName = "AdsSettingsAsset";
  static constexpr std::string_view fileExtension = ".json";

  /// 0 until derived from adsNetWork; see flagsNetWork().
  std::int32_t _flagsNetWork = 0;
  /// The first entry is the default mediation; the order decides initialisation and the allowed fallbacks.
  std::vector<AdMediation> adsNetWork{AdMediation::IRON, AdMediation::ADMOB};
  std::string AppsFlyerDevKey;
  std::string AppleAppId;
  std::string urlPrivacyPolicyANDROID;
  std::string urlPrivacyPolicyIOS;
  /// NONE disables banners and the banner safe area.
  AdMediation useBanner = AdMediation::IRON;
  BannerPos bannerPosition = BannerPos::BottomCenter;
  bool fixBannerSmallSize = false;
  /// Interface units kept free for the banner; a banner placeholder (AdsBannerObj) measures it for the
  /// screen at run time.
  std::int32_t customSafeBannerArea = 50;
  /// MAX selects MAX, anything else AdMob.
  AdMediation useMRec = AdMediation::ADMOB;
  std::int32_t autoReLoadMax = 3;
  float ratioInterPerReward = 5;
  bool showIRON = false;
  std::string ironAndroidAppKey;
  std::string ironIOSAppKey;
  bool showMAX = false;
  std::string maxSdkKey;
  AdUnitIdBase MAX_Android;
  AdUnitIdBase MAX_iOS;
  bool showADMOB = false;
  /// Changed at run time by the ads debug panel, until the process ends.
  bool useAdmobTestAdUnitId = false;
  AdUnitId ADMOB_Android;
  AdUnitId ADMOB_iOS;

  /// The shipped asset, read once on first use and kept; nullptr when it was missing or damaged.
  static AdsSettings* Instance();
  /// The settings in use: Instance(), or NoNetworks() when the asset was missing or damaged, so a bad
  /// asset costs the ads and never the game.
  static AdsSettings& Required();
  /// Reads the asset from the assets folder; none, with one log line naming the file and the fault, when
  /// it is missing or does not fit.
  static std::optional<AdsSettings> Load();
  /// No network, banner or medium rectangle: every ad answers not available.
  static AdsSettings NoNetworks();

  /// The stored value when not 0; else derived from adsNetWork (IRON+ADMOB 5, else MAX+ADMOB 6, else
  /// ADMOB 4, else 0) and stored.
  AdMediation flagsNetWork();
  /// Stores `value` and rebuilds adsNetWork from it; an unsupported value stores 0 and empties the list.
  void flagsNetWork(AdMediation value);

  const AdUnitId& AdmobIds(DevicePlatform platform) const;
  const AdUnitIdBase& MaxIds(DevicePlatform platform) const;
  /// The iOS key only on an iPhone.
  const std::string& IronAppKey(DevicePlatform platform) const;
  /// One line for the log with every key and application id redacted.
  std::string Summary() const;

 private:
  bool Uses(AdMediation network) const;
};
STUNTLINE_RECORD(AdsSettings, "AdsSettings", _flagsNetWork, adsNetWork, AppsFlyerDevKey, AppleAppId,
                 urlPrivacyPolicyANDROID, urlPrivacyPolicyIOS, useBanner, bannerPosition, fixBannerSmallSize,
                 customSafeBannerArea, useMRec, autoReLoadMax, ratioInterPerReward, showIRON,
                 ironAndroidAppKey, ironIOSAppKey, showMAX, maxSdkKey, MAX_Android, MAX_iOS, showADMOB,
                 useAdmobTestAdUnitId, ADMOB_Android, ADMOB_iOS)

}  // namespace Base::Ads
