// What the remote-configuration service knows about its last fetch.
#pragma once

#include <optional>

#include "engine/app/Clock.h"

namespace sdk::remoteconfig {

enum class LastFetchStatus { NoFetchYet = 0, Success = 1, Failure = 2, Pending = 3 };
enum class FetchFailureReason { None = 0, Error = 1, Throttled = 2 };

struct FetchInfo {
  LastFetchStatus lastFetchStatus = LastFetchStatus::NoFetchYet;
  FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
  /// When the values now fetched were fetched from the source (none before the first success).
  std::optional<engine::DateTime> fetchTime;
  /// Until when fetches are throttled, after a throttled failure.
  std::optional<engine::DateTime> throttledEndTime;
};

}  // namespace sdk::remoteconfig
