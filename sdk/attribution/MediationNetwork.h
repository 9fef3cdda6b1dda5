// The mediation network an ad-revenue report names.
#pragma once

#include <string_view>

namespace sdk::attribution {

enum class MediationNetwork { GoogleAdMob = 0, IronSource = 1, ApplovinMax = 2 };

// Gives the text that AdRevenue writes into a report's "mediationNetwork" field.
constexpr std::string_view MediationNetworkName(MediationNetwork network) {
  switch (network) {
    case MediationNetwork::GoogleAdMob:
      return "GoogleAdMob";
    case MediationNetwork::IronSource:
      return "IronSource";
    case MediationNetwork::ApplovinMax:
      return "ApplovinMax";
  }
  // Reached only by a value outside the enumeration, such as 3 cast to it.
  return "?";
}

}  // namespace sdk::attribution
