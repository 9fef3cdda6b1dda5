/*
 * Maps an interface of fixed formats and listeners onto the shared network, using each format's
 * name as its unit id. Calls are recorded, then loads and shows go to the base class with handlers
 * that turn its plain error texts into coded errors. Those handlers hold copies of the listeners,
 * so replacing a listener affects later loads and shows, not those already started. At most one
 * banner is current, tracked by its id in banner_.
 */
#include "sdk/ads/IronSource.h"

#include "sdk/Redact.h"

namespace sdk::ads {

IronSource::IronSource(ServiceContext& context) : AdNetwork("ironSource", context) {}

void IronSource::ValidateIntegration() {
  Record("ValidateIntegration");
}
void IronSource::SetAdaptersDebug(bool enabled) {
  Record("SetAdaptersDebug", {{"enabled", enabled}});
}
void IronSource::SetMetaData(std::string_view key, std::string_view value) {
  Record("SetMetaData", {{"key", key}, {"value", value}});
}
void IronSource::SetConsent(bool consent) {
  Record("SetConsent", {{"consent", consent}});
}
void IronSource::ShouldTrackNetworkState(bool track) {
  Record("ShouldTrackNetworkState", {{"track", track}});
}

void IronSource::Init(std::string_view appKey, const std::vector<std::string>& adUnits,
                      std::function<void()> completed) {
  Record("Init", {{"appKey", Redact(appKey)}, {"adUnits", adUnits}});
  const Outcome outcome = script("Initialize").Next();
  // A failed outcome is used up silently: nothing is scheduled and initialized() does not change.
  if (outcome.result != Outcome::Result::Success) return;
  Deliver("Initialize", outcome, [this, completed = std::move(completed)] {
    // Set before the callback, so code run from `completed` already sees initialized() as true.
    // `completed` is called untested and must not be empty.
    initialized_ = true;
    completed();
  });
}

bool IronSource::initialized() const {
  return initialized_;
}

void IronSource::SetImpressionDataListener(std::function<void(const ImpressionData&)> listener) {
  impression_ = std::move(listener);
}

void IronSource::LoadRewardedVideo() {
  Load(kRewardedVideo, rewardedVideo);
}
bool IronSource::IsRewardedVideoAvailable() const {
  return UnitReady(std::string(kRewardedVideo));
}
void IronSource::ShowRewardedVideo(std::string_view placement) {
  Show(kRewardedVideo, placement, rewardedVideo);
}
void IronSource::LoadInterstitial() {
  Load(kInterstitial, interstitial);
}
bool IronSource::IsInterstitialReady() const {
  return UnitReady(std::string(kInterstitial));
}
void IronSource::ShowInterstitial(std::string_view placement) {
  Show(kInterstitial, placement, interstitial);
}

// `ready` and `loadFailed` are called without a test, so both must be set before a load, unlike
// the events of a show that ofThisShow guards.
void IronSource::Load(std::string_view format, const IronSourceListener& listener) {
  LoadUnit(format, std::string(format), [listener](std::optional<std::string> error) {
    if (error)
      listener.loadFailed({509, *error});
    else
      listener.ready();
  });
}

void IronSource::Show(std::string_view format, std::string_view placement,
                      const IronSourceListener& listener) {
  Record("ShowPlacement", {{"format", format}, {"placement", placement}});
  const std::string unitId(format);
  // One counter serves both formats, so a rewarded video and an interstitial never share a show
  // id; the first show is 1.
  const IronSourceAdInfo info{++shows_};
  auto ofThisShow = [info](const std::function<void(const IronSourceAdInfo&)>& event) {
    return [event, info] {
      if (event) event(info);
    };
  };
  ShowHandlers handlers;
  handlers.opened = ofThisShow(listener.opened);
  handlers.failed = [listener](const std::string& error) { listener.showFailed({520, error}); };
  handlers.completed = ofThisShow(listener.completed);
  handlers.closed = ofThisShow(listener.closed);
  // The impression listener is copied at the show, so one set while the ad plays hears only later
  // shows.
  handlers.paid = [impression = impression_, unitId](double revenue, const std::string&) {
    if (!impression) return;
    ImpressionData data{"ironsource", unitId, unitId + "_instance", "US", std::nullopt, std::nullopt};
    // With a revenue of 0 the impression is still reported, but both revenue fields stay empty.
    if (revenue > 0) data.revenue = data.lifetimeRevenue = revenue;
    impression(data);
  };
  ShowUnit(format, unitId, std::move(handlers));
}

void IronSource::LoadBanner(IronSourceBannerSize size, BannerAnchor position) {
  Record("LoadBanner", {{"size", size == IronSourceBannerSize::Banner ? "BANNER" : "SMART"},
                        {"position", position == BannerAnchor::Top ? "TOP" : "BOTTOM"}});
  // The old banner goes first, which also silences a load of it still under way.
  DestroyBanner();
  // Smart converts the safe area from pixels to units: 1080 pixels at scale 3 make a 360-unit
  // strip.
  const double width = size == IronSourceBannerSize::Banner ? 320 : safeArea().width / deviceScale();
  const std::uint64_t id = CreateBanner("Banner", std::string(kBanner), width, 50, position);
  banner_ = id;
  BannerHandlers handlers;
  handlers.loaded = [listener = banner] {
    if (listener.loaded) listener.loaded();
  };
  handlers.failed = [listener = banner](const std::string& error) {
    if (listener.loadFailed) listener.loadFailed({606, error});
  };
  handlers.impression = [listener = banner] {
    if (listener.screenPresented) listener.screenPresented();
  };
  // The qualifier is needed because this class's own LoadBanner hides the base method.
  AdNetwork::LoadBanner(id, std::move(handlers));
}

void IronSource::DisplayBanner() {
  Record("DisplayBanner");
  // Without a banner the id is 0, which the base class never hands out, so the call is recorded
  // and changes nothing.
  SetBannerVisible(banner_, true);
}

void IronSource::HideBanner() {
  Record("HideBanner");
  SetBannerVisible(banner_, false);
}

void IronSource::DestroyBanner() {
  // The exchange reads and clears the id in one step, so of two simultaneous calls only one
  // destroys the banner.
  if (const std::uint64_t id = banner_.exchange(0)) AdNetwork::DestroyBanner(id);
}

}  // namespace sdk::ads
