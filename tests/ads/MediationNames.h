// The mediation networks by the short names the ads tests' tables use.
#pragma once

#include "ads/AdMediation.h"

namespace Base::Ads {

inline constexpr AdMediation IRON = AdMediation::IRON;
inline constexpr AdMediation MAX = AdMediation::MAX;
inline constexpr AdMediation ADMOB = AdMediation::ADMOB;

}  // namespace Base::Ads
