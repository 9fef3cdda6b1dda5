// Where the ads manager's reports go: the analytics gateway's events, raw analytics events for the
// impression report, attribution in-app events and ad revenue. A seam, so the manager does not depend on
// which gateway carries them.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/analytics/Parameter.h"
#include "sdk/attribution/MediationNetwork.h"

namespace Base::Ads {

class AdEventReporter {
 public:
  using Values = std::vector<std::pair<std::string, std::string>>;

  virtual ~AdEventReporter() = default;
  /// Through the analytics gateway, which normalises the name and the text values and sends nothing while
  /// the debug mode is on.
  virtual void LogEvent(std::string_view name, const Values& params) = 0;
  /// Straight to the analytics service, as given.
  virtual void LogRawEvent(std::string_view name, const std::vector<sdk::analytics::Parameter>& params) = 0;
  virtual bool AnalyticsReady() const = 0;
  virtual void SendAttributionEvent(std::string_view name, const Values& values) = 0;
  virtual void LogAdRevenue(std::string_view network, sdk::attribution::MediationNetwork mediation,
                            double revenue, std::string_view currency, const Values& values) = 0;
};

}  // namespace Base::Ads
