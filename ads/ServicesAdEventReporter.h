// The reports sent straight to the analytics and attribution stand-ins, applying the analytics gateway's
// naming rules itself; stands in until the gateway manager carries them.
#pragma once

#include <string>
#include <string_view>

#include "ads/AdEventReporter.h"

namespace Base::Ads {

class ServicesAdEventReporter final : public AdEventReporter {
 public:
  static constexpr std::size_t kMaxEventName = 32;

  /// "Wifi" → "wifi", "InterReward" → "inter_reward", "IRON" → "i_r_o_n"; text with an underscore is kept.
  static std::string RewriteValue(std::string_view value);

  void LogEvent(std::string_view name, const Values& params) override;
  void LogRawEvent(std::string_view name, const std::vector<sdk::analytics::Parameter>& params) override;
  bool AnalyticsReady() const override;
  void SendAttributionEvent(std::string_view name, const Values& values) override;
  void LogAdRevenue(std::string_view network, sdk::attribution::MediationNetwork mediation, double revenue,
                    std::string_view currency, const Values& values) override;
};

}  // namespace Base::Ads
