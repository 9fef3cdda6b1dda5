// Stand-in for the analytics service: the dependency check, collection on/off, events with parameters,
// user properties and the user id. Events go to analytics.jsonl in the data folder; the newest stay in
// memory.
//
// Threads: LogEvent, SetUserProperty and SetUserId may be called from any thread. The dependency check's
// callback comes on a worker thread by default (script "CheckAndFixDependenciesAsync").
#pragma once

#include <array>
#include <atomic>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "sdk/EventLog.h"
#include "sdk/StandIn.h"
#include "sdk/analytics/DependencyStatus.h"
#include "sdk/analytics/Parameter.h"

namespace sdk::analytics {

class Analytics final : public StandIn {
 public:
  // Limits the service holds events to; an event beyond them is dropped with a warning.
  static constexpr std::size_t kMaxNameLength = 40;
  static constexpr std::size_t kMaxParameters = 25;
  static constexpr std::size_t kMaxTextValueLength = 100;
  static constexpr std::size_t kMaxUserPropertyNameLength = 24;
  static constexpr std::size_t kMaxUserPropertyValueLength = 36;
  /// Event, parameter and property names may not start with these: the service keeps them for its own.
  static constexpr std::array<std::string_view, 3> kReservedPrefixes = {"firebase_", "google_", "ga_"};

  explicit Analytics(ServiceContext& context);

  /// Success answers Available; a failure answers the unavailable status its code names (UnavailableOther
  /// for any other code); a cancel finishes the task without a result.
  Task<DependencyStatus> CheckAndFixDependenciesAsync(
      std::function<void(const Task<DependencyStatus>&)> done);

  /// While off, events are received (and recorded) but not kept. On at start.
  void SetAnalyticsCollectionEnabled(bool enabled);
  bool collectionEnabled() const { return collectionEnabled_.load(); }

  void LogEvent(std::string_view name, const std::vector<Parameter>& parameters = {});
  /// An empty value removes the property.
  void SetUserProperty(std::string_view name, std::string_view value);
  void SetUserId(std::string_view id);

  /// The events kept, each {"name": ..., "params": {...}} in the order sent; the same lines as the file.
  std::vector<nlohmann::ordered_json> Events() const { return events_.Entries(); }
  std::map<std::string, std::string> UserProperties() const;
  std::string userId() const;

 private:
  std::atomic<bool> collectionEnabled_{true};
  EventLog events_{"analytics.jsonl"};
  mutable std::mutex mutex_;
  std::map<std::string, std::string> userProperties_;
  std::string userId_;
};

}  // namespace sdk::analytics
