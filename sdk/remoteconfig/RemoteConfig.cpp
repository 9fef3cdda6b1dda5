/*
 * Keeps three sets of texts: defaults, fetched values and active values. A fetch settles its
 * answer at once from the script, the cache, reachability and the throttle, or else reads the
 * source in a work step; Answer then stores the outcome before the task finishes. Fetched values
 * stay invisible to Keys and GetValue until ActivateAsync copies them over. One mutex guards the
 * sets, their versions, the source and the fetch info.
 */
#include "sdk/remoteconfig/RemoteConfig.h"

#include <charconv>
#include <cstdio>
#include <memory>
#include <set>

#include "engine/log/Debug.h"
#include "sdk/remoteconfig/RemoteDocument.h"

namespace sdk::remoteconfig {
namespace {

// Writes a default in a form that ConfigValue's typed readings parse back: true becomes "true",
// 2.5 becomes "2.5". A double of 3.0 becomes "3" and so also reads as an integer.
std::string Text(const RemoteConfig::DefaultValue& value) {
  struct {
    std::string operator()(bool b) const { return b ? "true" : "false"; }
    std::string operator()(std::int64_t i) const { return std::to_string(i); }
    std::string operator()(double d) const {
      char buffer[32];
      auto [end, _] = std::to_chars(buffer, buffer + sizeof buffer, d);  // shortest, locale-free
      return std::string(buffer, end);
    }
    std::string operator()(const std::string& s) const { return s; }
  } text;
  return std::visit(text, value);
}

std::string Format(engine::DateTime t) {
  using namespace std::chrono;
  // floor rounds down even before the epoch, so the rest is never negative. For 90061 seconds
  // after the start of 1970 the day is 1970-01-02 and the remaining 3661 seconds print as
  // 01:01:01.
  const auto day = floor<days>(t);
  const year_month_day ymd{day};
  const hh_mm_ss hms{floor<seconds>(t - day)};
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02u %02d:%02d:%02d", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(hms.hours().count()), static_cast<int>(hms.minutes().count()),
                static_cast<int>(hms.seconds().count()));
  return buffer;
}

}  // namespace

// What one fetch answered, shared by the work step that fills it and the completion that reads it.
// Left untouched it means success without values, which is the answer from the cache.
struct RemoteConfig::FetchResult {
  LastFetchStatus status = LastFetchStatus::Success;
  FetchFailureReason reason = FetchFailureReason::None;
  /// Set when the source was read successfully; a cache hit keeps the fetched values as they are.
  std::optional<std::map<std::string, std::string>> values;
  std::string error;
  std::optional<engine::DateTime> throttledEnd;

  static FetchResult Answered(LastFetchStatus status, FetchFailureReason reason, std::string error,
                              std::optional<engine::DateTime> throttledEnd = std::nullopt) {
    return {status, reason, std::nullopt, std::move(error), throttledEnd};
  }
};

RemoteConfig::RemoteConfig(ServiceContext& context, const device::Device& device)
    : StandIn("remoteConfig", context,
              {{"SetDefaultsAsync", Delivery::MainNextFrame},
               {"FetchAsync", Delivery::MainNextFrame},
               {"ActivateAsync", Delivery::MainNextFrame}}),
      settings_(context.settings.remoteConfig),
      device_(device) {
  // Going through SetSource gives the settings' source the same check and error message as a later
  // change.
  SetSource(settings_.source);
}

void RemoteConfig::SetSource(std::string_view source) {
  RemoteSource parsed = RemoteSource::FromText(source);
  if (parsed.kind() == RemoteSource::Kind::Invalid) {
    engine::Debug::LogError("[remoteConfig] source '" + parsed.Describe() +
                            "' refused: " + parsed.invalidReason() + "; every fetch will fail");
  }
  // An invalid source is stored too, replacing the earlier one. Parsing and logging come before
  // the lock, so readers are not held up by them.
  std::lock_guard lock(mutex_);
  source_ = std::move(parsed);
}

Task<> RemoteConfig::SetDefaultsAsync(Defaults defaults, std::function<void(const Task<>&)> done) {
  nlohmann::ordered_json arguments = nlohmann::ordered_json::object();
  // The texts are made now but replace defaults_ only when the task's step runs. The whole set is
  // exchanged: keys missing from the new one lose their default, and for a key given twice the
  // last value wins.
  Values texts;
  for (const auto& [key, value] : defaults) {
    texts[key] = Text(value);
    arguments[key] = texts[key];
  }
  return RunTask<std::monostate>("SetDefaultsAsync", std::move(arguments), std::move(done),
                                 [this, texts = std::move(texts)](const Outcome&) {
                                   std::lock_guard lock(mutex_);
                                   defaults_ = texts;
                                   return std::optional<std::monostate>(std::monostate{});
                                 });
}

Task<> RemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration,
                                std::function<void(const Task<>&)> done) {
  Record("FetchAsync", {{"cacheExpirationSeconds", cacheExpiration.count()}});
  Outcome outcome = script("FetchAsync").Next();
  // Taken once, at the call: the cache age, the throttle and the recorded fetchTime all use this
  // moment, so the time a read takes counts towards the age of its values.
  const engine::DateTime now = engine::Clock::LocalNow();
  const auto window = std::chrono::duration_cast<std::chrono::milliseconds>(
      std::chrono::duration<double>(settings_.throttleWindowSeconds));
  // Shared ownership lets the work closure and the completion closure use the same result after
  // this function has returned.
  auto result = std::make_shared<FetchResult>();
  std::function<void()> work;

  if (outcome.result == Outcome::Result::Failure) {
    switch (static_cast<FetchFailureCode>(outcome.code)) {
      case FetchFailureCode::Error:
        *result = FetchResult::Answered(LastFetchStatus::Failure, FetchFailureReason::Error,
                                        "scripted error " + outcome.message);
        break;
      case FetchFailureCode::Throttled:
        *result = FetchResult::Answered(LastFetchStatus::Failure, FetchFailureReason::Throttled, "throttled",
                                        now + window);
        break;
      case FetchFailureCode::Pending:
        *result = FetchResult::Answered(LastFetchStatus::Pending, FetchFailureReason::None, "pending");
        break;
      default:
        *result = FetchResult::Answered(LastFetchStatus::Failure, FetchFailureReason::Error, outcome.message);
        break;
    }
  } else if (outcome.result == Outcome::Result::Success) {
    // Reads that have left the window are dropped from the front, which is the oldest since reads
    // are appended in call order. With throttleFetches 2 and a window of 60 s, reads at 0 s and 10
    // s make a fetch at 30 s throttled until 60 s; at 60 s the first one drops out and a fetch may
    // read again.
    std::lock_guard lock(mutex_);
    while (!sourceReads_.empty() && now - sourceReads_.front() >= window) sourceReads_.pop_front();
    // The order of these cases matters: a cache answer needs no network and uses up no throttle
    // slot, and being offline is reported ahead of throttling. fetchTime is set only by a
    // successful read, so a failed one never counts as cached.
    if (info_.fetchTime && now - *info_.fetchTime < cacheExpiration) {
      // A young enough fetch answers from the cache; the fetched values stay as they are.
    } else if (device_.reachability() == device::NetworkReachability::NotReachable) {
      *result = FetchResult::Answered(LastFetchStatus::Failure, FetchFailureReason::Error, "no network");
    } else if (static_cast<int>(sourceReads_.size()) >= settings_.throttleFetches) {
      *result = FetchResult::Answered(LastFetchStatus::Failure, FetchFailureReason::Throttled, "throttled",
                                      sourceReads_.front() + window);
    } else {
      // The slot is taken when the read is arranged, so reads that fail count towards the throttle
      // as well.
      sourceReads_.push_back(now);
      // The closure carries its own copies of the source and limits, so it needs neither the mutex
      // nor this object, and a SetSource during the read does not affect it.
      work = [result, source = source_, maxBytes = settings_.maxBytes, timeout = settings_.timeoutSeconds,
              stop = context_.scheduler.stopToken()] {
        RemoteSource::Body body = source.Read(maxBytes, timeout, stop);
        // Starts with the read's error; when bytes did arrive, Parse replaces it with its own
        // reason. Either way missing values mark the fetch as failed.
        std::string error = body.error;
        if (body.bytes) result->values = RemoteDocument::Parse(*body.bytes, error);
        if (!result->values) {
          result->status = LastFetchStatus::Failure;
          result->reason = FetchFailureReason::Error;
          result->error = source.Describe() + ": " + error;
        }
      };
    }
  }

  // The three fetch-status codes are answers of a finished fetch, not faults of the task.
  Outcome taskOutcome = outcome;
  // Code 2, for example, finishes the task normally and shows as Throttled in Info(), while code 7
  // stays a Failure and faults the task.
  if (outcome.result == Outcome::Result::Failure &&
      outcome.code >= static_cast<int>(FetchFailureCode::Error) &&
      outcome.code <= static_cast<int>(FetchFailureCode::Pending))
    taskOutcome.result = Outcome::Result::Success;
  // The completion finishes a copy of this task, so the caller's copy completes only because the
  // two share their state.
  Task<> task;
  Deliver(
      "FetchAsync", outcome,
      [this, task, taskOutcome, result, now, done = std::move(done)]() mutable {
        // Info() is updated before the task finishes and before `done` runs, so both can rely on
        // it. A cancel leaves the fetch info and the fetched values alone.
        if (taskOutcome.result != Outcome::Result::Canceled) Answer(*result, taskOutcome, now);
        Finish(task, taskOutcome, std::optional<std::monostate>(std::monostate{}));
        if (done) done(task);
      },
      std::move(work));
  return task;
}

// Stores the status and reason first, then one branch per kind of answer. Only a success with
// values touches fetched_, its version and fetchTime. throttledEndTime is kept by later answers,
// so lastFetchFailureReason has to tell whether the last fetch was throttled.
void RemoteConfig::Answer(const FetchResult& result, const Outcome& outcome, engine::DateTime now) {
  std::lock_guard lock(mutex_);
  info_.lastFetchStatus = result.status;
  info_.lastFetchFailureReason = result.reason;
  if (outcome.result == Outcome::Result::Failure) {
    engine::Debug::LogError("[remoteConfig] fetch failed: error " + std::to_string(outcome.code) + " " +
                            outcome.message);
    return;
  }
  if (result.throttledEnd) {
    info_.throttledEndTime = result.throttledEnd;
    engine::Debug::LogWarning("[remoteConfig] fetch throttled until " + Format(*result.throttledEnd));
  } else if (result.status != LastFetchStatus::Success) {
    engine::Debug::LogWarning("[remoteConfig] fetch answered " +
                              std::string(result.status == LastFetchStatus::Pending ? "pending" : "failure") +
                              ": " + result.error);
  } else if (result.values) {
    fetched_ = Values(result.values->begin(), result.values->end());
    // The version rises even when the new values equal the old ones, so the next activation still
    // reports true.
    ++fetchedVersion_;
    info_.fetchTime = now;
    engine::Debug::Log("[remoteConfig] fetched " + std::to_string(fetched_.size()) + " values from " +
                       source_.Describe());
  } else {
    engine::Debug::Log("[remoteConfig] fetch answered from the cache");
  }
}

Task<bool> RemoteConfig::ActivateAsync(std::function<void(const Task<bool>&)> done) {
  return RunTask<bool>("ActivateAsync", nlohmann::ordered_json::object(), std::move(done),
                       [this](const Outcome&) {
                         std::lock_guard lock(mutex_);
                         // Compared when the step runs, not at the call. Before any fetch both
                         // versions are 0 and the answer is false; after two fetches without an
                         // activation they are 2 and 0, and only the second fetch's values become
                         // active.
                         if (fetchedVersion_ == activeVersion_) return std::optional<bool>(false);
                         active_ = fetched_;
                         activeVersion_ = fetchedVersion_;
                         return std::optional<bool>(true);
                       });
}

std::vector<std::string> RemoteConfig::Keys() const {
  std::lock_guard lock(mutex_);
  // The set merges keys found in both maps and gives the sorted order.
  std::set<std::string> keys;
  for (const auto& [key, _] : defaults_) keys.insert(key);
  for (const auto& [key, _] : active_) keys.insert(key);
  return {keys.begin(), keys.end()};
}

// An active value wins over a default. Since activation replaces the whole active set, a key the
// source no longer sends falls back to its default, or to an empty StaticValue. The text is copied
// out, so nothing refers to the maps once the lock is released.
ConfigValue RemoteConfig::GetValue(std::string_view key) const {
  std::lock_guard lock(mutex_);
  if (auto it = active_.find(key); it != active_.end()) return {it->second, ValueSource::RemoteValue};
  if (auto it = defaults_.find(key); it != defaults_.end()) return {it->second, ValueSource::DefaultValue};
  return {};
}

FetchInfo RemoteConfig::Info() const {
  std::lock_guard lock(mutex_);
  return info_;
}

}  // namespace sdk::remoteconfig
