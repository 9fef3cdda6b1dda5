/*
 * Passes ad reports on: LogEvent goes through FirebaseManager, while the other reports go straight
 * to the services. Without sdk::Services those reports are dropped with no error, so callers need
 * no check of their own.
 */
#include "ads/FirebaseAdEventReporter.h"

#include "sdk/Services.h"
#include "services/FirebaseManager.h"

namespace Base::Ads {

void FirebaseAdEventReporter::LogEvent(std::string_view name, const Values& params) {
  FirebaseManager::Dictionary dictionary;
  dictionary.reserve(params.size());
  // Copies the pairs in their order into the gateway's own container type.
  for (const auto& [key, value] : params) dictionary.emplace_back(key, value);
  FirebaseManager::LogEvent(name, dictionary);
}

void FirebaseAdEventReporter::LogRawEvent(std::string_view name,
                                          const std::vector<sdk::analytics::Parameter>& params) {
  if (sdk::Services* services = sdk::Services::TryGet()) services->analytics().LogEvent(name, params);
}

bool FirebaseAdEventReporter::AnalyticsReady() const {
  // Both tests are needed: the status is static and can be read without a gateway, so the instance
  // is checked as well.
  return FirebaseManager::instance && FirebaseManager::AnalyticStatus == FirebaseStatus::Initialized;
}

void FirebaseAdEventReporter::SendAttributionEvent(std::string_view name, const Values& values) {
  if (sdk::Services* services = sdk::Services::TryGet()) services->attribution().SendEvent(name, values);
}

void FirebaseAdEventReporter::LogAdRevenue(std::string_view network,
                                           sdk::attribution::MediationNetwork mediation, double revenue,
                                           std::string_view currency, const Values& values) {
  if (sdk::Services* services = sdk::Services::TryGet())
    services->adRevenue().LogAdRevenue(network, mediation, revenue, currency, values);
}

}  // namespace Base::Ads
