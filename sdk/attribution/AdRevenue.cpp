/*
 * Builds a JSON entry from each ad-revenue report, records it, and appends it to the log only if
 * it passes the checks. The log is a reference handed in by the owner, which must outlive this
 * object. Start sets the atomic flag that reports depend on, so it has to come before the first
 * one.
 */
#include "sdk/attribution/AdRevenue.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/log/Debug.h"

namespace sdk::attribution {

AdRevenue::AdRevenue(ServiceContext& context, EventLog& log) : StandIn("adRevenue", context, {}), log_(log) {}

void AdRevenue::SetIsDebug(bool debug) {
  Record("SetIsDebug", {{"debug", debug}});
}

void AdRevenue::Start() {
  Record("Start");
  // The exchange lets exactly one caller see false, so repeated or simultaneous starts log a
  // single line.
  if (!started_.exchange(true)) engine::Debug::Log("[attribution] ad revenue module started");
}

void AdRevenue::LogAdRevenue(std::string_view monetizationNetwork, MediationNetwork mediationNetwork,
                             double revenue, std::string_view currency, const Values& additional) {
  nlohmann::ordered_json values = nlohmann::ordered_json::object();
  for (const auto& [key, value] : additional) values[key] = value;
  nlohmann::ordered_json entry = {{"kind", "ad_revenue"},
                                  {"network", monetizationNetwork},
                                  {"mediationNetwork", MediationNetworkName(mediationNetwork)},
                                  {"revenue", revenue},
                                  {"currency", currency},
                                  {"values", std::move(values)}};
  Record("LogAdRevenue", entry);
  const bool currencyOk = currency.size() == 3 && std::all_of(currency.begin(), currency.end(), [](char c) {
                            return std::isupper(static_cast<unsigned char>(c));
                          });
  // Checks run in order and only the first failure is named; an empty text means the report is
  // accepted.
  std::string problem;
  if (!started_.load()) {
    problem = "the module has not started";
  } else if (!std::isfinite(revenue) || revenue < 0 || revenue > kMaxRevenue) {
    problem = "revenue out of range";
  } else if (!currencyOk) {
    problem = "currency is not three capital letters";
  } else if (monetizationNetwork.empty()) {
    problem = "no network";
  }
  if (!problem.empty()) {
    engine::Debug::LogWarning("[attribution] ad revenue dropped: " + problem);
    return;
  }
  log_.Append(std::move(entry));
}

}  // namespace sdk::attribution
