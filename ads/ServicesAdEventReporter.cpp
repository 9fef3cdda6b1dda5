/*
 * Forwards ad events, attribution events and revenue to the SDK services, looking them up on each
 * call and dropping the report when there are none. Only LogEvent rewrites names and values and
 * stays silent in debug mode; the other reports pass through unchanged.
 */
#include "ads/ServicesAdEventReporter.h"

#include <cctype>

#include "debug/DebugMode.h"
#include "sdk/Services.h"

namespace Base::Ads {
namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

}  // namespace

std::string ServicesAdEventReporter::RewriteValue(std::string_view value) {
  if (value.find('_') != std::string_view::npos) return std::string(value);
  std::string out;
  for (std::size_t i = 0; i < value.size(); ++i) {
    const auto c = static_cast<unsigned char>(value[i]);
    // The underscore goes in only after a letter or digit, so "Ad Mob" becomes "ad mob" with none
    // added. The unsigned cast matters because the character functions are undefined for negative
    // values.
    if (i > 0 && std::isupper(c) && std::isalnum(static_cast<unsigned char>(value[i - 1]))) out += '_';
    out += static_cast<char>(std::tolower(c));
  }
  return out;
}

void ServicesAdEventReporter::LogEvent(std::string_view name, const Values& params) {
  sdk::Services* services = sdk::Services::TryGet();
  if (services == nullptr || DebugMode::IsOn()) return;
  std::vector<sdk::analytics::Parameter> parameters;
  for (const auto& [key, value] : params) parameters.emplace_back(key, RewriteValue(value));
  // Names are only lowercased and cut, so "AdShow" becomes "adshow" without an underscore, and
  // names that share their first 32 characters end up as the same event. Parameter keys are passed
  // as they are.
  services->analytics().LogEvent(Lower(name).substr(0, kMaxEventName), parameters);
}

void ServicesAdEventReporter::LogRawEvent(std::string_view name,
                                          const std::vector<sdk::analytics::Parameter>& params) {
  if (sdk::Services* services = sdk::Services::TryGet()) services->analytics().LogEvent(name, params);
}

bool ServicesAdEventReporter::AnalyticsReady() const {
  return sdk::Services::TryGet() != nullptr;
}

void ServicesAdEventReporter::SendAttributionEvent(std::string_view name, const Values& values) {
  if (sdk::Services* services = sdk::Services::TryGet()) services->attribution().SendEvent(name, values);
}

void ServicesAdEventReporter::LogAdRevenue(std::string_view network,
                                           sdk::attribution::MediationNetwork mediation, double revenue,
                                           std::string_view currency, const Values& values) {
  if (sdk::Services* services = sdk::Services::TryGet())
    services->adRevenue().LogAdRevenue(network, mediation, revenue, currency, values);
}

}  // namespace Base::Ads
