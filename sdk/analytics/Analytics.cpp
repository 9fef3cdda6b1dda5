/*
 * Records each incoming call, checks names and sizes against the service's limits, then keeps what
 * passes: events in the event log, user properties and the user id in members under mutex_. A
 * refused event or property costs only a warning; the caller gets no error. The collection switch
 * is an atomic read by LogEvent, and it does not affect properties or the id. The dependency check
 * stands apart and answers through a Task and a callback.
 */
#include "sdk/analytics/Analytics.h"

#include <cctype>
#include <optional>

#include "engine/log/Debug.h"
#include "sdk/Redact.h"

namespace sdk::analytics {
namespace {

// What the service accepts as an event, parameter or property name: a letter, then letters, digits, "_",
// not starting with a prefix the service keeps for its own names.
std::optional<std::string> NameProblem(std::string_view name, std::size_t maxLength) {
  if (name.empty()) return "an empty name";
  if (name.size() > maxLength) return "a name longer than " + std::to_string(maxLength) + " characters";
  // The cast to unsigned char matters: passing a negative char to the cctype functions is
  // undefined behaviour.
  if (!std::isalpha(static_cast<unsigned char>(name.front()))) return "a name not starting with a letter";
  for (char c : name) {
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return "a character other than a-z, 0-9, _";
  }
  // The comparison is case-sensitive and needs the whole prefix: "ga_level" is refused, "gallery"
  // passes.
  for (std::string_view prefix : Analytics::kReservedPrefixes) {
    if (name.starts_with(prefix))
      return "a name starting with \"" + std::string(prefix) + "\", which the service keeps";
  }
  return std::nullopt;
}

nlohmann::ordered_json ToJson(const Parameter::Value& value) {
  return std::visit([](const auto& v) { return nlohmann::ordered_json(v); }, value);
}

}  // namespace

Analytics::Analytics(ServiceContext& context)
    : StandIn("analytics", context, {{"CheckAndFixDependenciesAsync", Delivery::WorkerThread}}) {}

Task<DependencyStatus> Analytics::CheckAndFixDependenciesAsync(
    std::function<void(const Task<DependencyStatus>&)> done) {
  Record("CheckAndFixDependenciesAsync");
  Outcome outcome = script("CheckAndFixDependenciesAsync").Next();
  Task<DependencyStatus> task;
  Deliver("CheckAndFixDependenciesAsync", outcome, [task, outcome, done = std::move(done)]() mutable {
    switch (outcome.result) {
      case Outcome::Result::Success:
        task.Complete(DependencyStatus::Available);
        break;
      case Outcome::Result::Failure: {
        auto status = static_cast<DependencyStatus>(outcome.code);
        // Code 2 gives UnavailableMissing. Code 0 would read as Available and 9 names no status,
        // so both become UnavailableOther and a failure can't pass for success.
        const bool unavailable =
            outcome.code > 0 && outcome.code <= static_cast<int>(DependencyStatus::UnavailableOther);
        task.Complete(unavailable ? status : DependencyStatus::UnavailableOther);
        break;
      }
      case Outcome::Result::Canceled:
        task.Cancel();
        break;
    }
    // Runs after the switch, so the callback gets a finished task in all three cases, a cancel
    // included.
    if (done) done(task);
  });
  return task;
}

void Analytics::SetAnalyticsCollectionEnabled(bool enabled) {
  Record("SetAnalyticsCollectionEnabled", {{"enabled", enabled}});
  collectionEnabled_.store(enabled);
}

void Analytics::LogEvent(std::string_view name, const std::vector<Parameter>& parameters) {
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  // A repeated parameter name keeps only its last value here, yet each repeat still counts towards
  // kMaxParameters below.
  for (const Parameter& p : parameters) params[p.name] = ToJson(p.value);
  // Recording comes before the collection switch and the checks, so dropped events show up in the
  // record too.
  Record("LogEvent", {{"name", name}, {"params", params}});
  if (!collectionEnabled_.load()) return;

  std::optional<std::string> problem = NameProblem(name, kMaxNameLength);
  if (!problem && parameters.size() > kMaxParameters)
    problem = "more than " + std::to_string(kMaxParameters) + " parameters";
  for (const Parameter& p : parameters) {
    // The first problem found is the one reported; later parameters are not looked at.
    if (problem) break;
    if (auto bad = NameProblem(p.name, kMaxNameLength)) {
      problem = "parameter '" + LoggedValue(p.name) + "' has " + *bad;
    } else if (auto* text = std::get_if<std::string>(&p.value); text && text->size() > kMaxTextValueLength) {
      // Only text has a length limit, and it counts bytes: 100 pass, 101 drop the whole event, and
      // a non-ASCII character in UTF-8 uses up more than one.
      problem = "parameter '" + LoggedValue(p.name) + "' is longer than " +
                std::to_string(kMaxTextValueLength) + " characters";
    }
  }
  if (problem) {
    engine::Debug::LogWarning("[analytics] event '" + LoggedValue(name) + "' dropped: " + *problem);
    return;
  }
  events_.Append({{"name", name}, {"params", std::move(params)}});
}

void Analytics::SetUserProperty(std::string_view name, std::string_view value) {
  Record("SetUserProperty", {{"name", name}, {"value", value}});
  std::optional<std::string> problem = NameProblem(name, kMaxUserPropertyNameLength);
  if (!problem && value.size() > kMaxUserPropertyValueLength)
    problem = "a value longer than " + std::to_string(kMaxUserPropertyValueLength) + " characters";
  if (problem) {
    engine::Debug::LogWarning("[analytics] user property '" + LoggedValue(name) + "' dropped: " + *problem);
    return;
  }
  // Locked only for the change to the map; checking and logging are done by now, so other threads
  // wait briefly.
  std::lock_guard lock(mutex_);
  // Reached only with a valid name, so an ill-formed one is warned about even when removing.
  // Erasing a property that was never set does nothing.
  if (value.empty()) {
    userProperties_.erase(std::string(name));
  } else {
    userProperties_[std::string(name)] = value;
  }
}

void Analytics::SetUserId(std::string_view id) {
  Record("SetUserId", {{"id", id}});
  engine::Debug::Log("[analytics] user id set to " + Redact(id));
  std::lock_guard lock(mutex_);
  userId_ = id;
}

std::map<std::string, std::string> Analytics::UserProperties() const {
  // Returns a copy made under the lock, so the caller can walk it while other threads set
  // properties.
  std::lock_guard lock(mutex_);
  return userProperties_;
}

std::string Analytics::userId() const {
  std::lock_guard lock(mutex_);
  return userId_;
}

}  // namespace sdk::analytics
