// Stand-in for the remote-configuration service: defaults, fetch with a cache expiration and throttling,
// activation, the key set and typed reads. Values come from a RemoteSource (remote_config.json in the data
// folder unless the settings or --remote-config name a file or an http:// URL).
//
// Fetch: a fetch younger than the cache expiration answers from the cache without reading the source; more
// than `throttleFetches` source reads within `throttleWindowSeconds` (by the engine's clock) are throttled;
// no network fails with Error. Otherwise the source is read on a worker thread. The fetched values stay
// apart until ActivateAsync makes them the active ones.
// Script "FetchAsync": a failure picks the answer by its code — FetchFailureCode::Error, ::Throttled and
// ::Pending finish the task as those fetch statuses; any other code faults the task with it.
//
// Threads: call on the main thread. Callbacks come on the main thread at the next frame by default
// (scripts "SetDefaultsAsync", "FetchAsync", "ActivateAsync").
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "sdk/StandIn.h"
#include "sdk/device/Device.h"
#include "sdk/remoteconfig/ConfigValue.h"
#include "sdk/remoteconfig/FetchInfo.h"
#include "sdk/remoteconfig/RemoteSource.h"

namespace sdk::remoteconfig {

enum class FetchFailureCode { Error = 1, Throttled = 2, Pending = 3 };

class RemoteConfig final : public StandIn {
 public:
  using DefaultValue = std::variant<bool, std::int64_t, double, std::string>;
  using Defaults = std::vector<std::pair<std::string, DefaultValue>>;

  RemoteConfig(ServiceContext& context, const device::Device& device);

  /// Replaces the defaults once the task completes.
  Task<> SetDefaultsAsync(Defaults defaults, std::function<void(const Task<>&)> done);
  /// The task completes whenever the service answered (see Info() for what it answered); it faults or is
  /// canceled only as the script says.
  Task<> FetchAsync(std::chrono::seconds cacheExpiration, std::function<void(const Task<>&)> done);
  /// Completes with true when fetched values became active, false when there was nothing new.
  Task<bool> ActivateAsync(std::function<void(const Task<bool>&)> done);

  /// Every key with a default or an active value, sorted.
  std::vector<std::string> Keys() const;
  ConfigValue GetValue(std::string_view key) const;
  /// Typed reads of GetValue; they throw ValueFormatError on a value that is not of the type.
  bool GetBoolean(std::string_view key) const { return GetValue(key).BooleanValue(); }
  std::int64_t GetLong(std::string_view key) const { return GetValue(key).LongValue(); }
  double GetDouble(std::string_view key) const { return GetValue(key).DoubleValue(); }
  std::string GetString(std::string_view key) const { return GetValue(key).StringValue(); }
  FetchInfo Info() const;

  /// Fetches from `source` from now on (the text of --remote-config).
  void SetSource(std::string_view source);

 private:
  using Values = std::map<std::string, std::string, std::less<>>;
  struct FetchResult;

  void Answer(const FetchResult& result, const Outcome& outcome, engine::DateTime now);

  const RemoteConfigSettings settings_;
  const device::Device& device_;
  mutable std::mutex mutex_;
  RemoteSource source_;
  Values defaults_;
  Values active_;
  Values fetched_;
  std::uint64_t fetchedVersion_ = 0;
  std::uint64_t activeVersion_ = 0;
  FetchInfo info_;
  std::deque<engine::DateTime> sourceReads_;  // main thread only
};

}  // namespace sdk::remoteconfig
