// The state one full-screen format of a network integration keeps: its status, the outcome callback of
// the show in progress, the plays closed before their outcome that may still report one, the names of
// the last request, and its reload limit and count.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "ads/AdNames.h"

namespace Base::Ads {

struct AdFormat {
  /// What the caller of a show hears when the ad closes before its outcome.
  enum class OnEarlyClose {
    /// Nothing yet: a reward of that play confirmed within the late window still pays the caller; nothing
    /// more if none comes.
    AwaitLateReward,
    /// Close; a reward of that play arriving later pays nothing.
    Close,
    /// The status at the close (normally Show); a show success of that play arriving within the late
    /// window is still counted.
    Status,
  };

  /// A play closed before its outcome, waiting for it until `until` (unscaled seconds).
  struct ClosedPlay {
    /// The caller still owed the outcome; empty when the caller has had its answer.
    AdCallback callback;
    std::string placement;
    std::string item;
    double until = 0;
  };

  /// How long a play closed before its outcome waits for it: networks confirm rewards late (server-side
  /// checks take seconds).
  static constexpr double kLateWindowSeconds = 60;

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
  /// By play; each is dropped at its first outcome or when its wait is over.
  std::map<std::uint64_t, ClosedPlay> closedPlays;
  std::string placement = "default";
  std::string item = "default";
  bool isInit = false;
  int reloadMax = 3;
  int reloadCount = 0;
  /// This format's ad holds the game pause.
  bool holdsPause = false;
};

}  // namespace Base::Ads
