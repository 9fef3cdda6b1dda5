/*
 * Plays out scripted ads: each load or show takes its unit's next scripted outcome and hands the
 * resulting callbacks to the scheduler. A full-screen fill waits in loaded_, is spent by ShowUnit,
 * becomes a play in plays_ when its open runs, and leaves through EndShow. Banners stay in
 * bannerViews_ until destroyed, and the work scheduled for them looks them up again by id. One
 * non-recursive mutex guards these maps, so handlers run, and methods that lock for themselves are
 * called, only after it is released.
 */
#include "sdk/ads/AdNetwork.h"

#include <limits>
#include <utility>

#include "engine/app/HeadlessRunner.h"
#include "engine/app/Screen.h"

namespace sdk::ads {
namespace {

SafeArea WholeScreen() {
  return {0, 0, static_cast<double>(engine::Screen::width()), static_cast<double>(engine::Screen::height())};
}

}  // namespace

AdNetwork::AdNetwork(std::string name, ServiceContext& context)
    : StandIn(std::move(name), context,
              {{"Initialize", Delivery::MainNextFrame},
               {"Load", Delivery::MainNextFrame},
               {"Show", Delivery::MainNextFrame}}) {}

// The returned reference stays usable after the lock is released: map nodes do not move and
// nothing here erases a unit.
AdUnitScript& AdNetwork::unit(std::string_view unitId) {
  std::lock_guard lock(mutex_);
  auto it = units_.find(unitId);
  if (it == units_.end())
    it = units_.emplace(std::string(unitId), AdUnitScript{script("Load"), script("Show")}).first;
  return it->second;
}

int AdNetwork::completions(std::string_view format) const {
  std::lock_guard lock(mutex_);
  auto it = completions_.find(format);
  return it == completions_.end() ? 0 : it->second;
}

// Play ids only grow and the map is sorted by id, so the last entry is the ad opened most
// recently.
std::optional<Presentation> AdNetwork::showing() const {
  std::lock_guard lock(mutex_);
  if (plays_.empty()) return std::nullopt;
  return plays_.rbegin()->second.presentation;
}

// The check has its own scope because EndShow takes the same mutex. The end already scheduled for
// this play still runs later, finds the id gone and does nothing.
bool AdNetwork::CloseEarly(std::uint64_t id) {
  {
    std::lock_guard lock(mutex_);
    if (!plays_.contains(id)) return false;
  }
  EndShow(id, true);
  return true;
}

void AdNetwork::LoadUnit(std::string_view format, const std::string& unitId,
                         std::function<void(std::optional<std::string>)> done) {
  Record("Load", {{"format", format}, {"unit", unitId}});
  AdUnitScript& scripts = unit(unitId);
  // The outcome is drawn at the call, not at delivery, so overlapping loads with different
  // latencies still use the script in call order.
  const Outcome outcome = scripts.load.Next();
  context_.scheduler.Schedule(outcome.latency, scripts.load.delivery(), [this, unitId, outcome, done] {
    if (outcome.result == Outcome::Result::Success) {
      {
        std::lock_guard lock(mutex_);
        // The unit becomes ready before `done` runs, so the callback may show the ad at once.
        // Being a set, loaded_ holds one fill per unit: two loads in a row still allow a single
        // show. A failed load leaves an earlier fill in place.
        loaded_.insert(unitId);
      }
      done(std::nullopt);
    } else {
      done(outcome.message.empty() ? std::string("no fill") : outcome.message);
    }
  });
}

bool AdNetwork::UnitReady(const std::string& unitId) const {
  std::lock_guard lock(mutex_);
  return loaded_.contains(unitId);
}

// `opened`, `failed`, `completed` and `closed` are called without a test, so the caller must set
// them; only `paid` may be empty.
void AdNetwork::ShowUnit(std::string_view format, const std::string& unitId, ShowHandlers handlers) {
  Record("Show", {{"format", format}, {"unit", unitId}});
  AdUnitScript& scripts = unit(unitId);
  bool wasLoaded = false;
  {
    std::lock_guard lock(mutex_);
    // The fill is spent here, even if the script then fails the show, so another show needs
    // another load.
    wasLoaded = loaded_.erase(unitId) > 0;
  }
  // A unit without a fill does not use up a show outcome; the script's next entry is kept for a
  // show that has an ad.
  const Outcome outcome = wasLoaded ? scripts.show.Next() : Outcome::Failure(kShowFailed, "no fill");
  const Delivery delivery = scripts.show.delivery();
  // An early close is scripted as a failure, yet the ad does open, so it goes on below as a play.
  // The other failures report `failed` and never reach plays_.
  if (outcome.result == Outcome::Result::Failure && outcome.code != kClosedEarly) {
    const std::string error = outcome.code == kExpired ? "ad expired" : outcome.message;
    context_.scheduler.Schedule(Latency::None(), delivery, [handlers, error] { handlers.failed(error); });
    return;
  }
  const bool early = outcome.result != Outcome::Result::Success;
  const Latency plays = outcome.latency;
  // This figure is only for display; the end itself is scheduled from `plays`. At 60 frames a
  // second, a latency of 120 frames is shown as 2 seconds.
  const double seconds = plays.kind == Latency::Kind::Never ? std::numeric_limits<double>::infinity()
                         : plays.kind == Latency::Kind::Frames
                             ? plays.amount * engine::HeadlessRunner::kFrameSeconds
                             : plays.amount;
  Presentation presentation{0, name(), std::string(format), unitId, seconds, scripts.closableAfterSeconds};
  // The end is scheduled from inside the open, so the two arrive in order on every delivery mode; the
  // ad counts as on screen from its open.
  context_.scheduler.Schedule(
      Latency::None(), delivery, [this, presentation, early, handlers, plays, delivery]() mutable {
        std::uint64_t id = 0;
        {
          std::lock_guard lock(mutex_);
          // The id is 0 until the open runs; real ids start at 1.
          id = presentation.id = ++lastPlay_;
          // The play is stored before `opened` is called, so that handler can already find it
          // through showing() or end it with CloseEarly.
          plays_[id] = Play{presentation, handlers, delivery};
        }
        handlers.opened();
        context_.scheduler.Schedule(plays, delivery, [this, id, early] { EndShow(id, early); });
      });
}

void AdNetwork::EndShow(std::uint64_t id, bool early) {
  Play play;
  {
    std::lock_guard lock(mutex_);
    auto it = plays_.find(id);
    if (it == plays_.end()) return;
    // Taking the play out under the lock lets just one caller past the lookup above, so the
    // handlers hear a single end.
    play = std::move(it->second);
    plays_.erase(it);
    if (!early) ++completions_[play.presentation.format];
  }
  // The unit's settings are read when the play ends, so a change to its revenue or reward order
  // during the play still counts.
  const AdUnitScript& scripts = unit(play.presentation.unit);
  const ShowHandlers& handlers = play.handlers;
  if (scripts.revenue && handlers.paid) handlers.paid(*scripts.revenue, scripts.currency);
  if (!early && !scripts.rewardAfterClose) handlers.completed();
  handlers.closed();
  // The completion was counted above, so completions() can already include this play while its
  // reward is still waiting in the scheduler.
  if (!early && scripts.rewardAfterClose)
    context_.scheduler.Schedule(scripts.rewardDelay, play.delivery, handlers.completed);
}

std::vector<BannerPresentation> AdNetwork::banners() const {
  std::lock_guard lock(mutex_);
  std::vector<BannerPresentation> shown;
  for (const auto& [id, banner] : bannerViews_)
    if (banner.loaded && banner.visible) shown.push_back(Placed(banner));
  return shown;
}

double AdNetwork::deviceScale() {
  return engine::Screen::dpi() / engine::Screen::kDefaultDpi;
}

SafeArea AdNetwork::safeArea() const {
  std::lock_guard lock(mutex_);
  // The fallback is worked out at each call, so it follows a change of screen size.
  return safeArea_.value_or(WholeScreen());
}

void AdNetwork::SetSafeArea(std::optional<SafeArea> area) {
  std::lock_guard lock(mutex_);
  safeArea_ = area;
}

// Call with the lock held; it reads safeArea_ directly because safeArea() would lock again. The
// area is in pixels measured from the bottom, the result in units from the top. On a 1080 × 1920
// screen at scale 3 with no cut-out, a 320 × 50 banner gets x = (360 - 320) / 2 = 20, and y = 640
// - 640 = 0 at the top or 640 - 0 - 50 = 590 at the bottom.
BannerPresentation AdNetwork::Placed(const Banner& banner) const {
  BannerPresentation placed = banner.presentation;
  if (banner.anchor == BannerAnchor::Custom) return placed;
  const double scale = deviceScale();
  const SafeArea area = safeArea_.value_or(WholeScreen());
  const double screenHeight = engine::Screen::height() / scale;
  placed.x = area.x / scale + (area.width / scale - placed.width) / 2;
  placed.y = banner.anchor == BannerAnchor::Top ? screenHeight - (area.y + area.height) / scale
                                                : screenHeight - area.y / scale - placed.height;
  return placed;
}

std::uint64_t AdNetwork::CreateBanner(std::string_view format, const std::string& unitId, double width,
                                      double height, BannerAnchor anchor) {
  Record("CreateBanner", {{"format", format}, {"unit", unitId}, {"width", width}, {"height", height}});
  unit(unitId);  // its scripts exist before the load asks for them
  std::lock_guard lock(mutex_);
  // Ids start at 1, which leaves 0 free to mean no banner.
  const std::uint64_t id = ++lastBanner_;
  Banner& banner = bannerViews_[id];
  banner.presentation = {id, name(), std::string(format), unitId, 0, 0, width, height};
  banner.anchor = anchor;
  return id;
}

void AdNetwork::LoadBanner(std::uint64_t id, BannerHandlers handlers) {
  std::string unitId;
  {
    std::lock_guard lock(mutex_);
    auto it = bannerViews_.find(id);
    if (it == bannerViews_.end()) return;
    it->second.handlers = std::move(handlers);
    // A reload takes the banner off the displayed list until its new load succeeds.
    it->second.loaded = false;
    unitId = it->second.presentation.unit;
  }
  AdUnitScript& scripts = unit(unitId);
  const Outcome outcome = scripts.load.Next();
  context_.scheduler.Schedule(outcome.latency, scripts.load.delivery(), [this, id, outcome] {
    BannerHandlers heard;
    std::function<void()> payment;
    {
      std::lock_guard lock(mutex_);
      auto it = bannerViews_.find(id);
      if (it == bannerViews_.end()) return;
      Banner& banner = it->second;
      // The handlers are read at delivery: if LoadBanner was called again meanwhile, the answer to
      // the earlier load goes to the newer handlers.
      heard = banner.handlers;
      banner.loaded = outcome.result == Outcome::Result::Success;
      banner.paid = false;
      // A banner made visible before its load finished pays here; one still hidden pays from
      // SetBannerVisible.
      if (banner.loaded) payment = PaymentLocked(banner);
    }
    if (outcome.result != Outcome::Result::Success) {
      if (heard.failed) heard.failed(outcome.message.empty() ? std::string("no fill") : outcome.message);
      return;
    }
    if (heard.loaded) heard.loaded();
    if (payment) payment();
  });
}

void AdNetwork::SetBannerVisible(std::uint64_t id, bool visible) {
  std::function<void()> payment;
  {
    std::lock_guard lock(mutex_);
    auto it = bannerViews_.find(id);
    if (it == bannerViews_.end()) return;
    it->second.visible = visible;
    payment = PaymentLocked(it->second);
  }
  if (payment) payment();
}

std::function<void()> AdNetwork::PaymentLocked(Banner& banner) {
  if (!banner.loaded || !banner.visible || banner.paid) return {};
  // Set under the lock, so a load and a show that coincide cannot both collect the payment. Hiding
  // and showing again pays nothing more until the next load resets it.
  banner.paid = true;
  // Searches units_ directly, since unit() would lock the mutex already held.
  auto it = units_.find(banner.presentation.unit);
  if (it == units_.end()) return {};
  const AdUnitScript& scripts = it->second;
  // The closure copies what it needs because it runs after the lock is released, when the banner
  // may have been destroyed.
  return [this, handlers = banner.handlers, revenue = scripts.revenue, currency = scripts.currency,
          delivery = scripts.show.delivery()] {
    context_.scheduler.Schedule(Latency::None(), delivery, [handlers, revenue, currency] {
      if (revenue && handlers.paid) handlers.paid(*revenue, currency);
      if (handlers.impression) handlers.impression();
    });
  };
}

void AdNetwork::PlaceBanner(std::uint64_t id, BannerAnchor anchor, double x, double y) {
  std::lock_guard lock(mutex_);
  auto it = bannerViews_.find(id);
  if (it == bannerViews_.end()) return;
  it->second.anchor = anchor;
  // The position is stored for any anchor, but Placed uses it only for Custom.
  it->second.presentation.x = x;
  it->second.presentation.y = y;
}

void AdNetwork::DestroyBanner(std::uint64_t id) {
  std::lock_guard lock(mutex_);
  bannerViews_.erase(id);
}

}  // namespace sdk::ads
