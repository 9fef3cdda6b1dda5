// The names of the ad enumerations as logs and analytics write them ("LoadAvaiable", "InterReward", "IRON").
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ads/AdEvent.h"
#include "ads/AdMediation.h"
#include "ads/AdType.h"

namespace Base::Ads {

/// The outcome callback of every ad request; a reward is granted only on ShowSuccess.
using AdCallback = std::function<void(AdEvent, AdType)>;

std::string Name(AdEvent event);
std::string Name(AdType type);
std::string Name(AdMediation mediation);
/// `text` without surrounding blanks, as the unit-id readers take ids.
std::string Trimmed(std::string_view text);

}  // namespace Base::Ads
