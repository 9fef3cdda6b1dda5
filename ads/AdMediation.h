// The mediation networks; bit values, so that two can be combined in AdsSettings::flagsNetWork.
#pragma once

#include <cstdint>

namespace Base::Ads {

enum class AdMediation : std::int32_t { NONE = 0, IRON = 1, MAX = 2, ADMOB = 4 };

}  // namespace Base::Ads
