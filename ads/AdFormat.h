// The state one full-screen format of a network integration keeps: its status, the outcome callback of
// the show in progress and of closed plays still owed a late reward, the names of the last request, and
// its reload limit and count.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "ads/AdNames.h"

namespace Base::Ads {

struct AdFormat {
  /// What the caller of a show hears when the ad closes before its outcome.
  enum class OnEarlyClose {
    /// Nothing yet: a reward of that play arriving a little after the close still reaches the caller;
    /// nothing more if none comes.
    AwaitLateReward,
    /// As AwaitLateReward, then Close when no reward came.
    AwaitLateRewardThenClose,
    /// The status at the close (normally Show).
    Status,
  };

  explicit AdFormat(AdType formatType, OnEarlyClose earlyClose = OnEarlyClose::Status, float step = 5)
      : type(formatType), onEarlyClose(earlyClose), reloadStep(step) {}

  const AdType type;
  const OnEarlyClose onEarlyClose;
  /// Retry n (from 0) of a failed load comes after reloadStep × (n + 1) seconds.
  const float reloadStep;

  AdEvent status = AdEvent::None;
  /// A show is in progress, from its start to its close or failure: no other show of this format starts
  /// and loads wait for the close.
  bool showing = false;
  /// The callback of the show in progress; called once with its final outcome and cleared.
  AdCallback pending;
  /// The network's play the show in progress is, once it opened (0 before); events of other plays do
  /// not reach `pending`.
  std::uint64_t play = 0;
  /// Callbacks of rewarded plays closed before their reward, by play; each waits a bounded time.
  std::map<std::uint64_t, AdCallback> lateRewards;
  std::string placement = "default";
  std::string item = "default";
  bool isInit = false;
  int reloadMax = 3;
  int reloadCount = 0;
  /// This format's ad holds the game pause.
  bool holdsPause = false;
};

}  // namespace Base::Ads
