// What one ad unit of a stand-in network answers: its load outcomes, its show outcomes (a show script's
// failure code says how the show ends, its latency is how long the ad plays), when the reward comes and
// what the impression pays.
#pragma once

#include <optional>
#include <string>

#include "sdk/Script.h"

namespace sdk::ads {

/// Failure codes of a show script; a success plays the ad to its end.
enum ShowFailureCode : int {
  /// The ad cannot be presented; the failure's message is the network's error.
  kShowFailed = 1,
  /// The player closes the ad before its end: no reward.
  kClosedEarly = 2,
  /// The ad expired between the ready check and the show.
  kExpired = 3,
};

struct AdUnitScript {
  Script load;
  Script show;
  /// The reward of a rewarded format arrives after the close event instead of before it, `rewardDelay`
  /// after it.
  bool rewardAfterClose = false;
  Latency rewardDelay = Latency::None();
  /// What the impression pays, in `currency`; none: the network reports no impression.
  std::optional<double> revenue = 0.001;
  std::string currency = "USD";
  /// Seconds of play before the player may close the ad (the test-ad card shows its close button then).
  double closableAfterSeconds = 5;
};

}  // namespace sdk::ads
