// Loads outside bytes as the ads settings and reads what the ads code reads from them: taken, or refused
// with a log line, never a crash or an escaped exception.
#include <cstddef>
#include <cstdint>
#include <optional>

#include "ads/AdsSettings.h"
#include "fuzz/AssetFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::LoadAsset("settings/AdsSettingsAsset.json", data, size, [] {
    std::optional<Base::Ads::AdsSettings> settings = Base::Ads::AdsSettings::Load();
    if (!settings) return;
    (void)settings->flagsNetWork();
    (void)settings->Summary();
    for (auto platform : {Base::Ads::DevicePlatform::Android, Base::Ads::DevicePlatform::IPhone}) {
      (void)settings->AdmobIds(platform);
      (void)settings->MaxIds(platform);
      (void)settings->IronAppKey(platform);
    }
  });
}
