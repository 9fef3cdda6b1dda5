/*
 * Takes the service through init, start and events, with each stage gated by an atomic flag:
 * InitSdk stores the listener and sets initialized_, StartSdk needs that flag and sets started_,
 * and SendEvent drops events until then. Callbacks are delivered with their own copy of the
 * listener, so mutex_ is never held while client code runs. In-app events and the ad-revenue
 * module append to the same log_, which keeps them in one sequence.
 */
#include "sdk/attribution/Attribution.h"

#include <algorithm>
#include <cctype>

#include "engine/log/Debug.h"
#include "sdk/Redact.h"

namespace sdk::attribution {
namespace {

bool IsDevKey(std::string_view key) {
  return key.size() == 22 && std::all_of(key.begin(), key.end(),
                                         [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

nlohmann::ordered_json ToJson(const Attribution::Values& values) {
  nlohmann::ordered_json object = nlohmann::ordered_json::object();
  for (const auto& [key, value] : values) object[key] = value;
  return object;
}

}  // namespace

// The module keeps a reference to log_, which works because the class declares log_ before
// adRevenue_: it is built first and destroyed last.
Attribution::Attribution(ServiceContext& context)
    : StandIn("attribution", context,
              {{"ConversionData", Delivery::MainNextFrame}, {"AppOpenAttribution", Delivery::MainNextFrame}}),
      settings_(context.settings.attribution),
      adRevenue_(context, log_) {}

void Attribution::SetIsDebug(bool debug) {
  Record("SetIsDebug", {{"debug", debug}});
}

void Attribution::InitSdk(std::string_view devKey, std::string_view appId, ConversionListener listener) {
  Record("InitSdk", {{"devKey", devKey}, {"appId", appId}});
  // A refused key returns before anything is changed, so an earlier successful init and its
  // listener stay in force.
  if (!IsDevKey(devKey)) {
    engine::Debug::LogError("[attribution] InitSdk refused: the developer key " + Redact(devKey) +
                            " is not 22 letters and digits");
    return;
  }
  {
    std::lock_guard lock(mutex_);
    listener_ = std::move(listener);
  }
  // Set after the listener is stored, so a StartSdk on another thread that sees the flag also
  // finds the listener.
  initialized_.store(true);
  engine::Debug::Log("[attribution] initialised with developer key " + Redact(devKey));
}

ConversionListener Attribution::listener() const {
  std::lock_guard lock(mutex_);
  return listener_;
}

void Attribution::StartSdk() {
  Record("StartSdk");
  // Tested before started_ is touched; otherwise a start that came too early would use up the only
  // one allowed.
  if (!initialized_.load()) {
    engine::Debug::LogWarning("[attribution] StartSdk before a successful InitSdk: ignored");
    return;
  }
  if (started_.exchange(true)) return;
  engine::Debug::Log("[attribution] started, id " + Redact(settings_.attributionId));
  ConversionListener l = listener();
  // With neither conversion callback set, the script is not advanced, so its next outcome stays
  // available.
  if (!l.onConversionDataSuccess && !l.onConversionDataFail) return;
  Outcome outcome = script("ConversionData").Next();
  // A cancel calls neither callback; the listener simply hears nothing.
  if (outcome.result == Outcome::Result::Canceled) return;
  // Captures copies of the listener and data, so a later InitSdk does not change who gets this
  // answer.
  Deliver("ConversionData", outcome, [outcome, l = std::move(l), data = settings_.conversionData] {
    if (outcome.result == Outcome::Result::Success) {
      if (l.onConversionDataSuccess) l.onConversionDataSuccess(data);
    } else if (l.onConversionDataFail) {
      l.onConversionDataFail(outcome.message);
    }
  });
}

void Attribution::DeliverAppOpenAttribution(std::string data) {
  Record("AppOpenAttribution");
  // Needs no init or start: before InitSdk the listener's functions are all empty, and the
  // delivery then calls nothing.
  ConversionListener l = listener();
  Outcome outcome = script("AppOpenAttribution").Next();
  if (outcome.result == Outcome::Result::Canceled) return;
  Deliver("AppOpenAttribution", outcome, [outcome, l = std::move(l), data = std::move(data)] {
    if (outcome.result == Outcome::Result::Success) {
      if (l.onAppOpenAttribution) l.onAppOpenAttribution(data);
    } else if (l.onAppOpenAttributionFailure) {
      l.onAppOpenAttributionFailure(outcome.message);
    }
  });
}

void Attribution::WaitForAttUserAuthorizationWithTimeoutInterval(int seconds) {
  Record("WaitForAttUserAuthorizationWithTimeoutInterval", {{"seconds", seconds}});
}

void Attribution::UpdateServerUninstallToken(std::string_view token) {
  Record("UpdateServerUninstallToken", {{"token", token}});
  engine::Debug::Log("[attribution] uninstall token " + Redact(token));
}

void Attribution::SendEvent(std::string_view name, const Values& values) {
  nlohmann::ordered_json entry = {{"kind", "event"}, {"name", name}, {"values", ToJson(values)}};
  // Passes a copy, since the entry is still needed for the append below; events that are then
  // dropped have been recorded as well.
  Record("SendEvent", entry);
  if (!started_.load()) {
    engine::Debug::LogWarning("[attribution] event '" + std::string(name) + "' before the start: dropped");
    return;
  }
  if (name.empty()) {
    engine::Debug::LogWarning("[attribution] event without a name: dropped");
    return;
  }
  log_.Append(std::move(entry));
}

}  // namespace sdk::attribution
