// The state one full-screen format of a network integration keeps: its status, the outcome callback of
// the show in progress, the names of the last request, and its reload limit and count.
#pragma once

#include <string>

#include "ads/AdNames.h"

namespace Base::Ads {

struct AdFormat {
  /// What the caller of a show hears when the ad closes before its outcome.
  enum class OnEarlyClose {
    /// Nothing yet: a reward that arrives after the close still reaches the caller.
    AwaitLateReward,
    /// The status at the close (normally Show).
    Status,
    /// Close.
    Close,
  };

  explicit AdFormat(AdType formatType, OnEarlyClose earlyClose = OnEarlyClose::Status, float step = 5)
      : type(formatType), onEarlyClose(earlyClose), reloadStep(step) {}

  const AdType type;
  const OnEarlyClose onEarlyClose;
  /// Retry n (from 0) of a failed load comes after reloadStep × (n + 1) seconds.
  const float reloadStep;

  AdEvent status = AdEvent::None;
  /// The callback of the show in progress; called once with its final outcome and cleared.
  AdCallback pending;
  /// The callback of a rewarded show closed before its reward; only that reward reaches it.
  AdCallback lateReward;
  std::string placement = "default";
  std::string item = "default";
  bool isInit = false;
  int reloadMax = 3;
  int reloadCount = 0;
  /// This format's ad holds the game pause.
  bool holdsPause = false;
};

}  // namespace Base::Ads
