// The reports sent through the analytics gateway, so its naming rules and debug-mode silence apply in one
// place; the impression events, attribution events and ad revenue go to their services as given.
#pragma once

#include <string_view>

#include "ads/AdEventReporter.h"

namespace Base::Ads {

class FirebaseAdEventReporter final : public AdEventReporter {
 public:
  void LogEvent(std::string_view name, const Values& params) override;
  void LogRawEvent(std::string_view name, const std::vector<sdk::analytics::Parameter>& params) override;
  /// The gateway exists and analytics is initialised.
  bool AnalyticsReady() const override;
  void SendAttributionEvent(std::string_view name, const Values& values) override;
  void LogAdRevenue(std::string_view network, sdk::attribution::MediationNetwork mediation, double revenue,
                    std::string_view currency, const Values& values) override;
};

}  // namespace Base::Ads
