// The AdMob service's published test units, used instead of the configured ids when the settings'
// useAdmobTestAdUnitId is on. They are public, not secrets.
#pragma once

#include <string>

#include "ads/AdType.h"
#include "ads/DevicePlatform.h"

namespace Base::Ads {

/// The test unit of `format` (Reward, Inter, InterReward, Banner, Mrec, AppOpen; any interstitial-like
/// type reads as Inter) on `platform`.
std::string AdmobTestUnit(AdType format, DevicePlatform platform);

}  // namespace Base::Ads
