#include "sdk/ads/AdNetwork.h"

#include <utility>

namespace sdk::ads {

AdNetwork::AdNetwork(std::string name, ServiceContext& context)
    : StandIn(std::move(name), context,
              {{"Initialize", Delivery::MainNextFrame},
               {"Load", Delivery::MainNextFrame},
               {"Show", Delivery::MainNextFrame}}) {}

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

std::optional<Presentation> AdNetwork::showing() const {
  std::lock_guard lock(mutex_);
  return showing_;
}

void AdNetwork::LoadUnit(std::string_view format, const std::string& unitId,
                         std::function<void(std::optional<std::string>)> done) {
  Record("Load", {{"format", format}, {"unit", unitId}});
  AdUnitScript& scripts = unit(unitId);
  const Outcome outcome = scripts.load.Next();
  context_.scheduler.Schedule(outcome.latency, scripts.load.delivery(), [this, unitId, outcome, done] {
    if (outcome.result == Outcome::Result::Success) {
      {
        std::lock_guard lock(mutex_);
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

void AdNetwork::ShowUnit(std::string_view format, const std::string& unitId, ShowHandlers handlers) {
  Record("Show", {{"format", format}, {"unit", unitId}});
  AdUnitScript& scripts = unit(unitId);
  bool wasLoaded = false;
  {
    std::lock_guard lock(mutex_);
    wasLoaded = loaded_.erase(unitId) > 0;
  }
  const Outcome outcome = wasLoaded ? scripts.show.Next() : Outcome::Failure(kShowFailed, "no fill");
  const Delivery delivery = scripts.show.delivery();
  if (outcome.result == Outcome::Result::Failure && outcome.code != kClosedEarly) {
    const std::string error = outcome.code == kExpired ? "ad expired" : outcome.message;
    context_.scheduler.Schedule(Latency::None(), delivery, [handlers, error] { handlers.failed(error); });
    return;
  }
  const bool early = outcome.result != Outcome::Result::Success;
  {
    std::lock_guard lock(mutex_);
    showing_ = Presentation{name(), std::string(format), unitId, outcome.latency.amount};
  }
  // The end is scheduled from inside the open, so the two arrive in order on every delivery mode.
  context_.scheduler.Schedule(
      Latency::None(), delivery,
      [this, format = std::string(format), unitId, early, handlers, outcome, delivery] {
        handlers.opened();
        context_.scheduler.Schedule(outcome.latency, delivery,
                                    [=, this] { EndShow(format, unitId, early, handlers); });
      });
}

void AdNetwork::EndShow(const std::string& format, const std::string& unitId, bool early,
                        const ShowHandlers& handlers) {
  AdUnitScript& scripts = unit(unitId);
  {
    std::lock_guard lock(mutex_);
    showing_.reset();
    if (!early) ++completions_[format];
  }
  if (scripts.revenue && handlers.paid) handlers.paid(*scripts.revenue, scripts.currency);
  if (!early && !scripts.rewardAfterClose) handlers.completed();
  handlers.closed();
  if (!early && scripts.rewardAfterClose) handlers.completed();
}

}  // namespace sdk::ads
