// Stand-in for the attribution service: debug mode, init with the developer key, start, the wait for the
// tracking authorisation, the uninstall token, in-app events and the attribution id; its ad-revenue module
// is adRevenue(). In-app events and ad revenue are appended to attribution.jsonl and kept in memory.
//
// Threads: every call may come from any thread. Conversion-data callbacks come on the main thread at the
// next frame by default (script "ConversionData"; a failure answers onConversionDataFail with its message),
// app-open attribution only when a test delivers it (script "AppOpenAttribution").
#pragma once

#include <atomic>
#include <mutex>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/EventLog.h"
#include "sdk/StandIn.h"
#include "sdk/attribution/AdRevenue.h"
#include "sdk/attribution/ConversionListener.h"

namespace sdk::attribution {

class Attribution final : public StandIn {
 public:
  using Values = std::vector<std::pair<std::string, std::string>>;

  explicit Attribution(ServiceContext& context);

  void SetIsDebug(bool debug);
  /// A developer key that is not 22 letters and digits is refused with an error line (the service would
  /// never attribute anything); `listener` receives conversion data when it has any function set.
  void InitSdk(std::string_view devKey, std::string_view appId, ConversionListener listener);
  /// Starts once, after a successful init; then conversion data is answered to the listener.
  void StartSdk();
  void WaitForAttUserAuthorizationWithTimeoutInterval(int seconds);
  void UpdateServerUninstallToken(std::string_view token);
  /// Appends {"kind": "event", "name", "values"}; dropped with a warning before the start.
  void SendEvent(std::string_view name, const Values& values);
  std::string GetAppsFlyerId() const { return settings_.attributionId; }

  /// Delivers an app-open attribution (or its failure, per the script) to the listener (tests).
  void DeliverAppOpenAttribution(std::string data);

  bool initialized() const { return initialized_.load(); }
  bool started() const { return started_.load(); }
  AdRevenue& adRevenue() { return adRevenue_; }
  /// In-app events and ad-revenue reports, in the order received; the same lines as the file.
  std::vector<nlohmann::ordered_json> Entries() const { return log_.Entries(); }

 private:
  ConversionListener listener() const;

  const AttributionSettings settings_;
  EventLog log_{"attribution.jsonl"};
  AdRevenue adRevenue_;
  std::atomic<bool> initialized_{false};
  std::atomic<bool> started_{false};
  mutable std::mutex mutex_;
  ConversionListener listener_;
};

}  // namespace sdk::attribution
