// Stand-in for the attribution service's ad-revenue module: debug mode, start, and ad-revenue reports,
// appended to attribution.jsonl beside the service's in-app events. Reports before Start are dropped.
// May be called from any thread.
#pragma once

#include <atomic>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/EventLog.h"
#include "sdk/StandIn.h"
#include "sdk/attribution/MediationNetwork.h"

namespace sdk::attribution {

class AdRevenue final : public StandIn {
 public:
  using Values = std::vector<std::pair<std::string, std::string>>;

  /// Revenues above this in one report are refused as implausible.
  static constexpr double kMaxRevenue = 1000;

  AdRevenue(ServiceContext& context, EventLog& log);

  void SetIsDebug(bool debug);
  void Start();
  bool started() const { return started_.load(); }
  /// Appends {"kind": "ad_revenue", "network", "mediationNetwork", "revenue", "currency", "values"};
  /// a revenue that is not finite, negative or above kMaxRevenue, or a currency that is not three capital
  /// letters, is dropped with a warning.
  void LogAdRevenue(std::string_view monetizationNetwork, MediationNetwork mediationNetwork, double revenue,
                    std::string_view currency, const Values& additional);

 private:
  EventLog& log_;
  std::atomic<bool> started_{false};
};

}  // namespace sdk::attribution
