// The base of every network integration: per-format status reporting and the common show start,
// load-failure, show-failure, success and close handlers. T is the integration; it provides
// Load(AdFormat&) and runs on the main thread (network events reach it through OnMain).
#pragma once

#include <string>
#include <utility>

#include "ads/AdFormat.h"
#include "ads/AdMediation.h"
#include "core/MainThreadDispatcher.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace Base::Ads {

/// What the integrations report to the ads manager; implemented there.
void ReportStatus(AdType type, AdEvent event, const std::string& placement, const std::string& item,
                  AdMediation mediation, const std::string& unitId);
void RequestPause(bool pause);

template <class T>
class AdsBase : public engine::Behaviour {
 public:
  AdMediation mediation = AdMediation::NONE;
  AdFormat reward{AdType::Reward, AdFormat::OnEarlyClose::AwaitLateReward};
  AdFormat inter{AdType::Inter};

  AdEvent StatusReward() const { return reward.status; }
  AdEvent StatusInter() const { return inter.status; }
  std::string TAG() const { return Name(mediation) + " "; }

  /// Writes a changed status and reports it with the format's names; an equal one is not reported.
  void SetStatus(AdFormat& format, AdEvent event) {
    if (format.status == event) return;
    format.status = event;
    ReportStatus(format.type, event, format.placement, format.item, mediation, "");
  }

 protected:
  explicit AdsBase(AdMediation network) : mediation(network) {}

  T& Self() { return static_cast<T&>(*this); }

  /// Runs `action` on the main thread at the dispatcher's next drain, unless this integration is gone.
  void OnMain(std::function<void()> action) {
    MainThreadDispatcher::Enqueue([self = engine::Ref<T>(&Self()), action = std::move(action)] {
      if (self) action();
    });
  }

  /// Answers `callback` with its final outcome and forgets it.
  static void Final(AdCallback& callback, AdEvent event, AdType type) {
    if (AdCallback call = std::exchange(callback, {})) call(event, type);
  }

  /// A show refused while another of the same format is on screen: the caller hears it, the show in
  /// progress is left alone.
  static bool Busy(const AdFormat& format, const AdCallback& callback) {
    if (!format.pending && !format.holdsPause && format.status != AdEvent::Show) return false;
    if (callback) callback(AdEvent::ShowNotAvailable, format.type);
    return true;
  }

  /// The common show start; the caller shows the ad once it has ended.
  engine::Routine ShowStart(AdFormat& format, AdCallback callback) {
    ReleasePause(format);
    format.lateReward = {};
    SetStatus(format, AdEvent::Show);
    format.pending = std::move(callback);
    if (format.pending) format.pending(format.status, format.type);
    // Real time: a game the player paused must not hold the ad back.
    co_await engine::WaitForSecondsRealtime{0.25f};
    format.reloadCount = 0;
    RequestPause(true);
    format.holdsPause = true;
  }

  void ReleasePause(AdFormat& format) {
    if (!std::exchange(format.holdsPause, false)) return;
    RequestPause(false);
  }

  void OnLoadFailed(AdFormat& format) {
    ReleasePause(format);
    SetStatus(format, AdEvent::LoadNotAvaiable);
    Final(format.pending, AdEvent::LoadNotAvaiable, format.type);
    if (format.reloadCount >= format.reloadMax) return;
    const int count = format.reloadCount++;
    Invoke([this, &format] { Self().Load(format); }, format.reloadStep * static_cast<float>(count + 1), true);
  }

  void OnShowFailed(AdFormat& format) {
    ReleasePause(format);
    SetStatus(format, AdEvent::ShowFailed);
    Final(format.pending, AdEvent::ShowFailed, format.type);
    Self().Load(format);
  }

  /// The reward, or an interstitial's show success; heard as (ShowSuccess, `outcomeType`). A reward after
  /// an early close pays its caller without disturbing the format's status.
  void OnShowSuccess(AdFormat& format, AdType outcomeType) {
    if (format.pending) {
      SetStatus(format, AdEvent::ShowSuccess);
      Final(format.pending, AdEvent::ShowSuccess, outcomeType);
    } else if (format.lateReward) {
      ReportStatus(format.type, AdEvent::ShowSuccess, format.placement, format.item, mediation, "");
      Final(format.lateReward, AdEvent::ShowSuccess, outcomeType);
    }
  }

  void OnClose(AdFormat& format) {
    ReleasePause(format);
    if (format.pending) {
      switch (format.onEarlyClose) {
        case AdFormat::OnEarlyClose::AwaitLateReward:
          format.lateReward = std::exchange(format.pending, {});
          break;
        case AdFormat::OnEarlyClose::Status:
          Final(format.pending, format.status, format.type);
          break;
        case AdFormat::OnEarlyClose::Close:
          Final(format.pending, AdEvent::Close, format.type);
          break;
      }
    }
    SetStatus(format, AdEvent::Close);
    Self().Load(format);
  }

  /// A show that found nothing ready: the caller hears `event`, the format reloads.
  void NotReady(AdFormat& format, AdCallback& callback, AdEvent event) {
    ReleasePause(format);
    SetStatus(format, event);
    if (callback) callback(event, format.type);
    format.reloadCount = 0;
    Self().Load(format);
  }
};

}  // namespace Base::Ads
