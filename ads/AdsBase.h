// The base of every network integration: per-format status reporting (the banner's included) and the
// common show start, load-failure, show-failure, success and close handlers. T is the integration; it
// provides Load(AdFormat&) and runs on the main thread (network events reach it through OnMain handlers).
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "ads/AdFormat.h"
#include "ads/AdMediation.h"
#include "ads/OnMain.h"
#include "engine/app/Time.h"
#include "engine/log/Debug.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace Base::Ads {

/// What the integrations report to the ads manager; implemented there.
void ReportStatus(AdType type, AdEvent event, const std::string& placement, const std::string& item,
                  AdMediation mediation, const std::string& unitId);
/// The ad of `type` from `mediation` takes or gives back its hold on the game pause.
void RequestPause(AdMediation mediation, AdType type, bool pause);

template <class T>
class AdsBase : public engine::Behaviour {
 public:
  AdMediation mediation = AdMediation::NONE;
  AdFormat reward{AdType::Reward, AdFormat::OnEarlyClose::AwaitLateReward};
  AdFormat inter{AdType::Inter};
  /// Only its status, names and reload count are used: a banner is never shown full-screen.
  AdFormat banner{AdType::Banner};

  AdEvent StatusReward() const { return reward.status; }
  AdEvent StatusInter() const { return inter.status; }
  AdEvent StatusBanner() const { return banner.status; }
  std::string TAG() const { return Name(mediation) + " "; }

  /// Starts the integration's show of its rewarded video; `callback` hears its outcome.
  void ShowVideoRewarded(AdCallback callback, const std::string& placement, const std::string& item) {
    StartShow(reward, std::move(callback), placement, item);
  }
  /// Starts the integration's show of its interstitial.
  void ShowInterstitial(AdCallback callback, const std::string& placement, const std::string& item) {
    StartShow(inter, std::move(callback), placement, item);
  }

  /// Writes a changed status and reports it with the format's names; an equal one is not reported.
  void SetStatus(AdFormat& format, AdEvent event) {
    if (format.status == event) return;
    format.status = event;
    ReportStatus(format.type, event, format.placement, format.item, mediation, "");
  }

 protected:
  explicit AdsBase(AdMediation network) : mediation(network) {}

  T& Self() { return static_cast<T&>(*this); }

  /// Runs T::Show(format, callback, placement, item) on the integration's object.
  void StartShow(AdFormat& format, AdCallback callback, const std::string& placement,
                 const std::string& item) {
    StartCoroutine(Self().Show(format, std::move(callback), placement, item));
  }

  /// A handler to give a network for `action`, run on the main thread while this integration lives.
  template <class Action>
  auto OnMain(Action action) {
    return OnMainOf(Self(), std::move(action));
  }

  /// A show refused while another of the same format is in progress: the caller hears it, the show in
  /// progress is left alone.
  static bool Busy(const AdFormat& format, const AdCallback& callback) {
    if (!format.showing) return false;
    if (callback) callback(AdEvent::ShowNotAvailable, format.type);
    return true;
  }

  /// A show of `format` begins: it is in progress until its close or failure and `callback` waits for
  /// its outcome.
  void Begin(AdFormat& format, AdCallback callback) {
    format.showing = true;
    format.play = 0;
    SetStatus(format, AdEvent::Show);
    format.pending = std::move(callback);
  }

  /// The common show start; the caller shows the ad once it has ended.
  engine::Routine ShowStart(AdFormat& format, AdCallback callback) {
    Begin(format, std::move(callback));
    if (format.pending) format.pending(format.status, format.type);
    // Real time: a game the player paused must not hold the ad back.
    co_await engine::WaitForSecondsRealtime{0.25f};
    format.reloadCount = 0;
    TakePause(format);
  }

  /// The network opened play `play` of the show in progress; for networks whose events name their play.
  static void OnOpened(AdFormat& format, std::uint64_t play) {
    if (format.showing && format.play == 0) format.play = play;
  }

  void TakePause(AdFormat& format) {
    if (std::exchange(format.holdsPause, true)) return;
    RequestPause(mediation, format.type, true);
  }

  void ReleasePause(AdFormat& format) {
    if (!std::exchange(format.holdsPause, false)) return;
    RequestPause(mediation, format.type, false);
  }

  /// A banner finished loading: it shows when `shown` (what the game last asked for) and hides otherwise.
  void OnBannerLoaded(bool shown) {
    SetStatus(banner, AdEvent::LoadAvaiable);
    if (shown)
      Self().BannerShow();
    else
      Self().BannerHide();
  }

  void OnLoadFailed(AdFormat& format) {
    // A load that fails while an ad is on screen leaves the show alone; its close reloads.
    if (format.showing) return;
    SetStatus(format, AdEvent::LoadNotAvaiable);
    if (format.reloadCount >= format.reloadMax) return;
    const int count = format.reloadCount++;
    Invoke([this, &format] { Self().Load(format); }, format.reloadStep * static_cast<float>(count + 1), true);
  }

  void OnShowFailed(AdFormat& format) {
    if (!format.showing) return;
    AdCallback callback = End(format);
    SetStatus(format, AdEvent::ShowFailed);
    Self().Load(format);
    if (callback) callback(AdEvent::ShowFailed, format.type);
  }

  /// The reward of play `play`, or an interstitial's show success; heard as (ShowSuccess, `outcomeType`).
  /// For a play closed before it, within the late window, it is counted (and a rewarded video's caller
  /// paid) without disturbing the format's status; otherwise it pays nothing and is logged.
  void OnShowSuccess(AdFormat& format, std::uint64_t play, AdType outcomeType) {
    if (format.pending && format.play == play) {
      SetStatus(format, AdEvent::ShowSuccess);
      std::exchange(format.pending, {})(AdEvent::ShowSuccess, outcomeType);
      return;
    }
    ForgetExpiredPlays(format);
    auto closed = format.closedPlays.find(play);
    if (closed == format.closedPlays.end()) {
      engine::Debug::LogWarning(TAG() + Name(format.type) + " success of play " + std::to_string(play) +
                                " has no show waiting for it: not paid");
      return;
    }
    AdFormat::ClosedPlay late = std::move(closed->second);
    format.closedPlays.erase(closed);
    ReportStatus(format.type, AdEvent::ShowSuccess, late.placement, late.item, mediation, "");
    if (late.callback) late.callback(AdEvent::ShowSuccess, outcomeType);
  }

  void OnClose(AdFormat& format, std::uint64_t play) {
    if (!format.showing || format.play != play) return;
    const AdEvent heard =
        format.onEarlyClose == AdFormat::OnEarlyClose::Close ? AdEvent::Close : format.status;
    AdCallback callback = End(format);
    // A pending callback means the play closed before its outcome.
    if (callback && format.onEarlyClose != AdFormat::OnEarlyClose::Close) {
      ForgetExpiredPlays(format);
      const bool owed = format.onEarlyClose == AdFormat::OnEarlyClose::AwaitLateReward;
      format.closedPlays[play] = {owed ? std::exchange(callback, {}) : AdCallback{}, format.placement,
                                  format.item, engine::Time::unscaledTime() + AdFormat::kLateWindowSeconds};
    }
    SetStatus(format, AdEvent::Close);
    Self().Load(format);
    if (callback) callback(heard, format.type);
  }

  /// A show that found nothing ready: the caller hears `event`, the format reloads.
  void NotReady(AdFormat& format, AdCallback callback, AdEvent event) {
    End(format);
    SetStatus(format, event);
    format.reloadCount = 0;
    Self().Load(format);
    if (callback) callback(event, format.type);
  }

 private:
  /// The show in progress ends: the pause is released and the callback still waiting is handed back,
  /// to be called once the format's state is final (it may start the next show).
  AdCallback End(AdFormat& format) {
    ReleasePause(format);
    format.showing = false;
    format.play = 0;
    return std::exchange(format.pending, {});
  }

  /// Closed plays whose wait is over hear nothing more.
  static void ForgetExpiredPlays(AdFormat& format) {
    const double now = engine::Time::unscaledTime();
    std::erase_if(format.closedPlays, [now](const auto& entry) { return entry.second.until < now; });
  }
};

}  // namespace Base::Ads
