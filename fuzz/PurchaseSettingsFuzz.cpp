// Loads outside bytes as the purchase settings: taken, or refused with a log line, never a crash or an
// escaped exception.
#include <cstddef>
#include <cstdint>

#include "ads/PurchaseSettings.h"
#include "fuzz/AssetFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  return fuzz::LoadAsset("settings/PurchaseSettings.json", data, size,
                         [] { (void)Base::Ads::PurchaseSettings::Load(); });
}
