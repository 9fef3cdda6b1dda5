/*
 * Brings the analytics, remote-configuration and messaging services up in turn, then guards what
 * is sent to or read from them. DoCheckStatus has to run first: it moves the shared atomic
 * statuses forward, and the other operations test those statuses before acting. A remote fetch
 * then passes from DoFetchRemoteData through FetchAsync and OnFetched to OnActivated, and the
 * outcome travels back through the nested status callbacks. General events go through LogEvent,
 * which normalises names and values, while predefined ones go straight to the service. Waiting is
 * done by polling a status once a frame, so callbacks only need to store a value to release a
 * routine.
 */
#include "services/FirebaseManager.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <limits>
#include <thread>

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "core/MainThreadDispatcher.h"
#include "core/SingleInstance.h"
#include "data/items/ItemData.h"
#include "data/profile/DataManager.h"
#include "debug/DebugMode.h"
#include "engine/app/Time.h"
#include "engine/log/Debug.h"
#include "engine/storage/Record.h"
#include "sdk/Redact.h"
#include "sdk/Services.h"
#include "sdk/analytics/Predefined.h"
#include "services/AnalyticsNames.h"
#include "services/FirebaseEvent.h"
#include "services/InvariantNumber.h"

namespace Base {
namespace {

using engine::Debug::Log;
using engine::Debug::LogError;
using engine::Debug::LogWarning;
using sdk::analytics::Parameter;
using sdk::analytics::Predefined;
namespace remote = sdk::remoteconfig;

/// Yields a frame at a time while `holds` and fewer than `timeOut` seconds of frame time have passed.
engine::Routine WaitWhileFor(std::function<bool()> holds, float timeOut, float* elapsed) {
  *elapsed = 0;
  // The condition is tested before the first yield, so an answer that is already there costs no
  // frame. The wait can overshoot by part of a frame: with a time-out of 1 and frames of 0.4
  // seconds it ends after the third frame, with 1.2 in `elapsed`.
  while (holds() && *elapsed < timeOut) {
    co_await engine::NextFrame{};
    *elapsed += engine::Time::deltaTime();
  }
}

/// Runs `work` now when on `mainThread`, or hands it to the dispatcher from any other thread.
void OnMainThread(std::thread::id mainThread, std::function<void()> work) {
  // Callers capture the thread id when they start the request, so the request itself must start on
  // the main thread. Work that runs at once may finish before the starting call has returned.
  if (std::this_thread::get_id() == mainThread) {
    work();
  } else {
    MainThreadDispatcher::Enqueue(std::move(work));
  }
}

void Report(const FirebaseManager::StatusCallback& status, FirebaseStatus value) {
  // Calling an empty std::function throws, so a caller that wants no answer can pass an empty
  // callback.
  if (status) status(value);
}

std::string FormatTime(const std::optional<engine::DateTime>& time) {
  if (!time) return "none";
  // Flooring to whole seconds keeps fractional digits out of the %S field; a time ending in 12.75
  // seconds prints as 12.
  const std::chrono::sys_seconds asSystem{std::chrono::floor<std::chrono::seconds>(time->time_since_epoch())};
  return fmt::format("{:%Y-%m-%d %H:%M:%S}", asSystem);
}

std::string TaskStatusName(sdk::TaskStatus status) {
  switch (status) {
    case sdk::TaskStatus::Running:
      return "Running";
    case sdk::TaskStatus::Completed:
      return "Completed";
    case sdk::TaskStatus::Faulted:
      return "Faulted";
    case sdk::TaskStatus::Canceled:
      return "Canceled";
  }
  // Reached only by a value outside the four named states; the switch has no default, so the
  // compiler can warn when a state is added.
  return "?";
}

void LogServiceErrors(const std::vector<sdk::ServiceError>& errors) {
  for (const sdk::ServiceError& error : errors)
    LogError(fmt::format("Error.{}: {}", error.code, error.message));
}

// Gives the text used for user properties and for boolean event parameters. std::visit compiles
// only if the visitor accepts every alternative of Value, so a type added there needs handling
// both here and in ToParameter.
std::string Text(const FirebaseManager::Value& value) {
  struct {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool v) const { return v ? "True" : "False"; }
    std::string operator()(std::int32_t v) const { return std::to_string(v); }
    std::string operator()(std::int64_t v) const { return std::to_string(v); }
    std::string operator()(float v) const { return InvariantNumber::FloatText(v); }
    std::string operator()(double v) const { return fmt::format("{}", v); }
    std::string operator()(const std::string& v) const { return v; }
    std::string operator()(const FirebaseManager::TextForm& v) const { return v.text; }
  } visitor;
  return std::visit(visitor, value);
}

std::optional<Parameter> ToParameter(const std::string& key, const FirebaseManager::Value& value) {
  // A parameter without a key or a value is dropped rather than sent blank; LogEvent still sends
  // the event with the remaining ones.
  if (key.empty() || std::holds_alternative<std::monostate>(value)) return std::nullopt;
  std::string name = AnalyticsNames::ParameterKey(key);
  struct {
    std::string& name;
    // The check above keeps this overload from being reached, but std::visit requires it.
    Parameter operator()(std::monostate) const { return {name, ""}; }
    // The float is widened by a helper because a plain conversion exposes its binary rounding:
    // 0.1f becomes 0.10000000149011612 as a double.
    Parameter operator()(float v) const { return {name, InvariantNumber::Widen(v)}; }
    Parameter operator()(double v) const { return {name, v}; }
    Parameter operator()(std::int32_t v) const { return {name, std::int64_t{v}}; }
    Parameter operator()(std::int64_t v) const { return {name, v}; }
    // Only plain strings are passed through TextValue; a TextForm below keeps its text exactly as
    // given.
    Parameter operator()(const std::string& v) const { return {name, AnalyticsNames::TextValue(v)}; }
    // Booleans travel as the words "True" and "False", not as 1 and 0.
    Parameter operator()(bool v) const { return {name, Text(v)}; }
    Parameter operator()(const FirebaseManager::TextForm& v) const { return {name, v.text}; }
  } visitor{name};
  return std::visit(visitor, value);
}

// Goes through LogEvent, so the progress event is dropped without notice to the fetch when
// analytics is not ready or the debug mode is on. The fetch itself does not depend on it.
void LogFetchEvent(FirebaseStatus status) {
  FirebaseManager::LogEvent(FirebaseEvent::DO_FETCH_REMOTE_DATA_EVENT_PREFIX + FirebaseStatusName(status));
}

// Last step of a fetch. Completion of the task is what counts as success here; its bool result is
// not read. The values are listed only after activation has completed.
void OnActivated(const sdk::Task<bool>& task, const FirebaseManager::StatusCallback& status) {
  if (!task.IsCompleted()) {
    Report(status, FirebaseManager::LogTaskCompletion(task, "[Firebase] DoFetchRemoteData ActivateAsync"));
    return;
  }
  remote::RemoteConfig& config = sdk::Services::Get().remoteConfig();
  Log("[Firebase] DoFetchRemoteData Remote data loaded and ready (last fetch time " +
      FormatTime(config.Info().fetchTime) + ").");
  std::string values = "[Firebase] DoFetchRemoteData";
  for (const std::string& key : config.Keys())
    values += "\n" + sdk::LoggedValue(key) + ": " + sdk::LoggedValue(config.GetString(key));
  Log(values);
  Report(status, FirebaseStatus::Success);
}

void OnFetched(const sdk::Task<>& task, const FirebaseManager::StatusCallback& status) {
  try {
    if (!task.IsCompleted()) {
      const std::vector<sdk::ServiceError> none;
      // The error list is read only from a faulted task. A canceled one uses the empty local list,
      // which must outlive this reference, and the empty() test below keeps front() from being
      // called on it.
      const auto& errors = task.IsFaulted() ? task.errors() : none;
      LogServiceErrors(errors);
      LogError("[Firebase] DoFetchRemoteData Fetch " + TaskStatusName(task.status()) + " " +
               (errors.empty() ? std::string() : errors.front().message));
      Report(status, FirebaseStatus::Faulted);
      return;
    }
    Log("[Firebase] DoFetchRemoteData Fetch completed successfully!");
    remote::RemoteConfig& config = sdk::Services::Get().remoteConfig();
    const remote::FetchInfo info = config.Info();
    // A completed task only says that the call ended, so the service's own fetch record decides
    // which outcome is reported.
    switch (info.lastFetchStatus) {
      case remote::LastFetchStatus::Success:
        // A fetch that answers after the routine gave up is not activated.
        if (FirebaseManager::RemoteStatus.load() == FirebaseStatus::Fetching) {
          // Success is not reported here, because the fetched values are not in use until
          // activation ends; OnActivated reports instead. The callback is copied into the lambda
          // since this function may have returned by then, and the thread id is the main thread's
          // because FetchAsync runs this function there.
          config.ActivateAsync(
              [status, main = std::this_thread::get_id()](const sdk::Task<bool>& activation) {
                OnMainThread(main, [activation, status] { OnActivated(activation, status); });
              });
        }
        return;
      case remote::LastFetchStatus::Failure:
        if (info.lastFetchFailureReason == remote::FetchFailureReason::Throttled) {
          LogError("[Firebase] DoFetchRemoteData LastFetchStatus.Failure: Throttled -> until " +
                   FormatTime(info.throttledEndTime));
          Report(status, FirebaseStatus::TimeOut);
        } else if (info.lastFetchFailureReason == remote::FetchFailureReason::Error) {
          LogError("[Firebase] DoFetchRemoteData LastFetchStatus.Failure:  Error -> Unknown reason");
          Report(status, FirebaseStatus::UnkownError);
        } else {
          // A reason other than the two handled above is logged as its number, so that it can
          // still be told apart in the log.
          LogError("[Firebase] DoFetchRemoteData LastFetchStatus.Failure: " +
                   std::to_string(static_cast<int>(info.lastFetchFailureReason)));
          Report(status, FirebaseStatus::UnAvailable);
        }
        return;
      case remote::LastFetchStatus::Pending:
        LogError("[Firebase] DoFetchRemoteData Latest Fetch call still pending.");
        Report(status, FirebaseStatus::Pending);
        return;
      case remote::LastFetchStatus::NoFetchYet:
        // Leaves the switch to share the ending below with any status value not listed.
        break;
    }
    LogError("[Firebase] DoFetchRemoteData Unkown " + std::to_string(static_cast<int>(info.lastFetchStatus)));
    Report(status, FirebaseStatus::UnAvailable);
  } catch (const std::exception& e) {
    // An exception becomes a reported status, so the waiting routine is released at once instead
    // of running into its time-out.
    LogError(std::string("[Firebase] DoFetchRemoteData Exception: ") + e.what());
    Report(status, FirebaseStatus::UnkownError);
  }
}

/// The typed reads' shared frame: the key check, the read line, the NOT FOUND warning and the fallback.
template <class T, class Read>
T ReadRemote(const std::string& title, T defaultValue, const std::string& errorPrefix, Read read) {
  try {
    remote::RemoteConfig& config = sdk::Services::Get().remoteConfig();
    const std::vector<std::string> keys = config.Keys();
    // The binary search depends on Keys() returning the names in ascending order; with an unsorted
    // list a present key could be taken for a missing one.
    if (!std::binary_search(keys.begin(), keys.end(), title)) {
      LogWarning("-------> Firebase Remote: " + title + " NOT FOUND");
      return defaultValue;
    }
    const remote::ConfigValue value = config.GetValue(title);
    Log("-------> Firebase Remote: " + title + " | " + sdk::LoggedValue(value.text));
    // `read` signals an unusable value by throwing, and the handler below turns that into the
    // default. Conversions therefore need no fallback of their own.
    return read(value);
  } catch (const std::exception& e) {
    LogError(errorPrefix + title + " Exception: " + e.what());
    return defaultValue;
  }
}

const std::string kPlainPrefix;
const std::string kRemotePrefix = "-------> Firebase Remote: ";

}  // namespace

FirebaseStatus FirebaseManager::Status() {
  const FirebaseManager* manager = instance.get();
  return manager ? manager->status_->load() : FirebaseStatus::Faulted;
}

void FirebaseManager::Status(FirebaseStatus value) {
  if (FirebaseManager* manager = instance.get()) manager->status_->store(value);
}

std::string FirebaseManager::FirebaseToken() {
  // The lock is held until the returned copy has been made, so a token arriving on another thread
  // cannot change the string halfway through.
  std::lock_guard lock(receivedMutex_);
  return token_;
}

std::optional<sdk::messaging::Message> FirebaseManager::FirebaseMessage() {
  std::lock_guard lock(receivedMutex_);
  return message_;
}

void FirebaseManager::Awake() {
  // A later manager must leave before the reset below, otherwise it would wipe the progress of the
  // services the first one has already prepared.
  if (!ClaimInstance(instance, *this, InstanceRule::FirstWinsAndPersists)) return;
  AnalyticStatus = RemoteStatus = MessageStatus = FirebaseStatus::Initialing;
}

void FirebaseManager::OnEnable() {
  // The handlers capture nothing and call static methods, so they hold no pointer to this object.
  // Keeping the connections in members is what lets OnDisable end them.
  userPropertyConnection_ = UserDataBase::OnUserProperty.Add(
      [](const std::string& title, const std::string& value) { SetUser(title, value); });
  levelUpConnection_ = DataManager::OnLevelUp.Add(
      [](std::int32_t level, const std::string& characterId) { LogLevelUp(level, characterId); });
}

void FirebaseManager::OnDisable() {
  // Only the two profile subscriptions end here. The token and message connections stay, so
  // messaging goes on while the component is disabled.
  userPropertyConnection_ = {};
  levelUpConnection_ = {};
}

bool FirebaseManager::Alive() {
  if (instance) return true;
  LogError("[Firebase] NULL");
  return false;
}

engine::Routine FirebaseManager::DoCheckStatus(remote::RemoteConfig::Defaults remoteDefaultConfig,
                                               float timeOut) {
  if (!Alive()) co_return;
  if (Status() == FirebaseStatus::Available && AnalyticStatus == FirebaseStatus::Initialized &&
      RemoteStatus == FirebaseStatus::Initialized && MessageStatus == FirebaseStatus::Initialized) {
    co_return;
  }
  sdk::Services& services = sdk::Services::Get();
  float elapsed = 0;

  Status(FirebaseStatus::Checking);
  Log("[Firebase] CheckDependencies: Checking");
  services.analytics().CheckAndFixDependenciesAsync(
      [status = instance->status_](const sdk::Task<sdk::analytics::DependencyStatus>& task) {
        // A task that ended without a result has nothing to dereference, so this must come before
        // the reads of *task.result().
        if (!task.result()) {
          LogError("[Firebase] CheckDependencies: task NULL");
          return;
        }
        const std::string name(sdk::analytics::DependencyStatusName(*task.result()));
        if (*task.result() != sdk::analytics::DependencyStatus::Available) {
          LogError("[Firebase] CheckDependencies: " + name);
          return;
        }
        status->store(FirebaseStatus::Available);
        Log("[Firebase] CheckDependencies: " + name);
      });
  co_await WaitWhileFor([] { return Status() == FirebaseStatus::Checking; }, timeOut, &elapsed);
  // Status() answers Faulted when the manager is gone, so this one test covers a destroyed manager
  // as well as a check that failed or ran out of time. The code below may then use `instance`
  // until the next wait.
  if (Status() != FirebaseStatus::Available) co_return;

  AnalyticStatus = FirebaseStatus::Initialing;
  Log("[Firebase] Analytics Initialing");
  try {
    // This call has no callback to wait for, so analytics is marked ready as soon as it returns.
    // AnalyticsReady accepts only Initialized.
    services.analytics().SetAnalyticsCollectionEnabled(true);
    AnalyticStatus = FirebaseStatus::Initialized;
    Log("[Firebase] Analytics Initialized");
  } catch (const std::exception& e) {
    LogError(std::string("[Firebase] Analytics Initialized ") + e.what());
    AnalyticStatus = FirebaseStatus::UnkownError;
  }

  // Without defaults RemoteStatus is left as it was and never reaches Completed here, which is the
  // state DoFetchRemoteData asks for.
  if (!remoteDefaultConfig.empty()) {
    // The copy must be taken before the argument is moved into SetDefaultsAsync below.
    DefaultRemoteConfig = remoteDefaultConfig;
    // Set before the request starts, because the answer may come at any moment after it; storing
    // Initialing later could overwrite that answer and keep the wait going until its time-out.
    RemoteStatus = FirebaseStatus::Initialing;
    Log("[Firebase] RemoteConfig Initialing");
    try {
      services.remoteConfig().SetDefaultsAsync(std::move(remoteDefaultConfig), [](const sdk::Task<>& task) {
        RemoteStatus = LogTaskCompletion(task, "[Firebase] RemoteConfig SetDefaultsAsync");
      });
    } catch (const std::exception& e) {
      RemoteStatus = FirebaseStatus::Faulted;
      LogError(std::string("[Firebase] RemoteConfig Initialized ") + e.what());
    }
    // Running out of time here does not stop the setup: messaging is still prepared, and a late
    // answer still updates RemoteStatus.
    co_await WaitWhileFor([] { return RemoteStatus == FirebaseStatus::Initialing; }, timeOut, &elapsed);
    // The manager may have been destroyed during the wait, and the messaging part dereferences
    // `instance`. The surrounding try would not catch a null dereference.
    if (!Alive()) co_return;
  }

  MessageStatus = FirebaseStatus::Initialing;
  Log("[Firebase] Messaging Initialing");
  try {
    sdk::messaging::Messaging& messaging = services.messaging();
    // The connections belong to the manager rather than to this routine, so the handlers stay
    // subscribed after the routine ends.
    instance->tokenConnection_ = messaging.AddTokenReceived(&FirebaseManager::OnTokenReceived);
    instance->messageConnection_ = messaging.AddMessageReceived(&FirebaseManager::OnMessageReceived);
    messaging.RequestPermissionAsync([](const sdk::Task<>& task) {
      MessageStatus = LogTaskCompletion(task, "[Firebase] Messaging RequestPermissionAsync");
    });
    Log("[Firebase] Messaging Initialized");
  } catch (const std::exception& e) {
    MessageStatus = FirebaseStatus::Faulted;
    LogError(std::string("[Firebase] Messaging Initialized ") + e.what());
  }
  // Nothing follows this wait; it keeps the routine open so that whoever awaits it finds the
  // permission answered or the time used up.
  co_await WaitWhileFor([] { return MessageStatus == FirebaseStatus::Initialing; }, timeOut, &elapsed);
}

FirebaseStatus FirebaseManager::LogTaskCompletion(sdk::TaskStatus status,
                                                  const std::vector<sdk::ServiceError>& errors,
                                                  std::string_view operation) {
  switch (status) {
    case sdk::TaskStatus::Canceled:
      Log(std::string(operation) + " Canceled");
      return FirebaseStatus::Canceled;
    case sdk::TaskStatus::Faulted:
      Log(std::string(operation) + " Encounted an error");
      LogServiceErrors(errors);
      return FirebaseStatus::Faulted;
    case sdk::TaskStatus::Running:
      // Initialing is the very value the waits in DoCheckStatus hold on, so a task that is still
      // running does not release them. Nothing is logged, as nothing has ended yet.
      return FirebaseStatus::Initialing;
    case sdk::TaskStatus::Completed:
      break;
  }
  Log(std::string(operation) + " Completed");
  return FirebaseStatus::Completed;
}

engine::Routine FirebaseManager::DoFetchRemoteData(StatusCallback status, int cacheExpirationHours,
                                                   float timeOut) {
  Log("[Firebase] DoFetchRemoteData");
  // Completed means that the defaults were set. Each run replaces it with its own outcome, so a
  // further fetch needs DoCheckStatus to set the defaults again first.
  if (!instance || RemoteStatus != FirebaseStatus::Completed) {
    LogError("[Firebase] NULL");
    Report(status, FirebaseStatus::Faulted);
    co_return;
  }
  LogFetchEvent(FirebaseStatus::Checking);
  if (!IsConnected()) {
    LogError("[Firebase] DoFetchRemoteData NoInternet");
    RemoteStatus = FirebaseStatus::NoInternet;
    Report(status, FirebaseStatus::NoInternet);
    LogFetchEvent(FirebaseStatus::NoInternet);
    co_return;
  }
  // Must be stored before FetchAsync starts: OnFetched activates only while the status is
  // Fetching, and the wait below would end at once on any other value.
  RemoteStatus = FirebaseStatus::Fetching;
  LogFetchEvent(FirebaseStatus::Fetching);
  FetchAsync(
      [status](FirebaseStatus received) {
        // Whichever comes first, the answer or the time-out, moves RemoteStatus out of Fetching,
        // and the other then finds it changed and reports nothing. Both run on the main thread, so
        // no answer can slip in between the test and the store. The status is stored before the
        // report, so the listener already sees the new state.
        if (RemoteStatus == FirebaseStatus::Fetching) {
          RemoteStatus = received;
          Report(status, received);
        }
        LogFetchEvent(RemoteStatus);
      },
      cacheExpirationHours);
  float elapsed = 0;
  co_await WaitWhileFor([] { return RemoteStatus == FirebaseStatus::Fetching; }, timeOut, &elapsed);
  // Still Fetching after the wait can only mean that the time ran out, since an answer would have
  // replaced it.
  if (RemoteStatus == FirebaseStatus::Fetching) {
    LogError(fmt::format("[Firebase] DoFetchRemoteData TimeOut {:.1f}", elapsed));
    RemoteStatus = FirebaseStatus::TimeOut;
    Report(status, FirebaseStatus::TimeOut);
    LogFetchEvent(FirebaseStatus::TimeOut);
  }
}

// RemoteStatus has to be Fetching when the answer arrives, as DoFetchRemoteData arranges;
// OnFetched activates and reports a successful fetch only in that state. Call it on the main
// thread, because the calling thread's id decides where the answer is handled.
void FirebaseManager::FetchAsync(StatusCallback status, int cacheExpirationHours) {
  const std::chrono::hours cache(DebugMode::IsOn() ? 0 : cacheExpirationHours);
  sdk::Services::Get().remoteConfig().FetchAsync(
      cache, [status = std::move(status), main = std::this_thread::get_id()](const sdk::Task<>& task) {
        // The task and the callback are copied into the work item, which may run on a later frame,
        // after this lambda has returned.
        OnMainThread(main, [task, status] { OnFetched(task, status); });
      });
}

std::string FirebaseManager::RemoteGetValueString(const std::string& title, std::string defaultValue) {
  return ReadRemote(title, std::move(defaultValue), kPlainPrefix,
                    [](const remote::ConfigValue& value) { return value.StringValue(); });
}

std::int32_t FirebaseManager::RemoteGetValueInt(const std::string& title, std::int32_t defaultValue) {
  return ReadRemote(title, defaultValue, kPlainPrefix, [](const remote::ConfigValue& value) {
    const std::int64_t wide = value.LongValue();
    // The service returns 64 bits. A value of 3000000000 exceeds the upper limit of 2147483647, so
    // it throws and ReadRemote returns the default, where a bare cast would yield an unrelated
    // negative number.
    if (wide < std::numeric_limits<std::int32_t>::min() || wide > std::numeric_limits<std::int32_t>::max()) {
      throw std::out_of_range("value " + std::to_string(wide) + " does not fit in 32 bits");
    }
    return static_cast<std::int32_t>(wide);
  });
}

bool FirebaseManager::RemoteGetValueBoolean(const std::string& title, bool defaultValue) {
  return ReadRemote(title, defaultValue, kRemotePrefix,
                    [](const remote::ConfigValue& value) { return value.BooleanValue(); });
}

float FirebaseManager::RemoteGetValueFloat(const std::string& title, float defaultValue) {
  return ReadRemote(title, defaultValue, kRemotePrefix, [&title](const remote::ConfigValue& value) {
    // The raw text is parsed directly as a float first; the service's double conversion supplies
    // the result only when that fails.
    if (const std::optional<float> parsed = InvariantNumber::ParseFloat(value.text)) {
      Log(kRemotePrefix + title + "   " + sdk::LoggedValue(value.text) + "  |  " +
          InvariantNumber::FloatText(*parsed) + " DoubleValue: " + fmt::format("{}", value.DoubleValue()));
      return *parsed;
    }
    const float narrowed = static_cast<float>(value.DoubleValue());
    // A double such as 1e39 is finite but becomes infinite as a float, so the check is made after
    // narrowing. It also catches NaN.
    if (!std::isfinite(narrowed))
      throw std::out_of_range("value " + sdk::LoggedValue(value.text) + " is beyond float range");
    return narrowed;
  });
}

std::optional<std::vector<std::uint8_t>> FirebaseManager::RemoteGetValueArray(const std::string& title) {
  return ReadRemote<std::optional<std::vector<std::uint8_t>>>(
      title, std::nullopt, kPlainPrefix,
      [](const remote::ConfigValue& value) { return value.ByteArrayValue(); });
}

bool FirebaseManager::AnalyticsReady(std::string_view eventName) {
  if (!instance) {
    LogWarning("[Firebase] NULL");
    return false;
  }
  if (AnalyticStatus != FirebaseStatus::Initialized) {
    std::string line = "[Firebase] AnalyticStatus: " + FirebaseStatusName(AnalyticStatus);
    // The name is added only when there is one; the typed events and SetUser call this without it.
    if (!eventName.empty()) line += " " + std::string(eventName);
    LogWarning(line);
    return false;
  }
  return true;
}

void FirebaseManager::LogEvent(std::string_view eventName, const Dictionary& dictionary) {
  if (!AnalyticsReady(eventName)) return;
  if (eventName.empty()) {
    LogWarning("eventName IsNullOrEmpty");
    return;
  }
  // Comes after the readiness and name checks, so their warnings still appear in debug mode while
  // nothing is sent.
  if (DebugMode::IsOn()) return;
  try {
    const std::string name = AnalyticsNames::EventName(eventName);
    std::vector<Parameter> parameters;
    for (const auto& [key, value] : dictionary) {
      // The loop keeps the dictionary's order, and skipped entries leave no gap in the list.
      if (std::optional<Parameter> parameter = ToParameter(key, value))
        parameters.push_back(std::move(*parameter));
    }
    sdk::Services::Get().analytics().LogEvent(name, parameters);
    Log("[Firebase] LogEvent: " + name);
  } catch (const std::exception& e) {
    LogError(std::string("[Firebase] LogEvent: ") + e.what());
  }
}

namespace {

// Passes the name and parameters on unchanged, without LogEvent's normalisation, debug-mode test
// or exception handler. Callers must have passed AnalyticsReady first.
void SendTyped(std::string_view name, const std::vector<Parameter>& parameters = {}) {
  sdk::Services::Get().analytics().LogEvent(name, parameters);
}

}  // namespace

void FirebaseManager::LogEarnVirtualCurrency(std::int64_t value, const std::string& name) {
  if (!AnalyticsReady()) return;
  SendTyped(Predefined::kEventEarnVirtualCurrency,
            {{Predefined::kParameterValue, value}, {Predefined::kParameterVirtualCurrencyName, name}});
}

void FirebaseManager::LogSpendVirtualCurrency(std::int64_t value, const std::string& name) {
  if (!AnalyticsReady()) return;
  SendTyped(Predefined::kEventSpendVirtualCurrency,
            {{Predefined::kParameterValue, value}, {Predefined::kParameterVirtualCurrencyName, name}});
}

void FirebaseManager::LogTutorial(int step, bool complete, int totalStep) {
  if (!AnalyticsReady()) return;
  // The begin event belongs to an unfinished step 0, and a finished step sends the complete event
  // whatever its number. The step event follows in all cases: step 0 of 5, not complete, sends the
  // begin event and then the prefix followed by "0_5".
  if (step == 0 && !complete) {
    SendTyped(Predefined::kEventTutorialBegin);
  } else if (complete) {
    SendTyped(Predefined::kEventTutorialComplete);
  }
  SendTyped(FirebaseEvent::TUTORIAL_STEP_EVENT_PREFIX + std::to_string(step) + "_" +
            std::to_string(totalStep));
}

void FirebaseManager::LogLevelUp(std::int32_t level, const std::string& characterId) {
  if (!AnalyticsReady()) return;
  SendTyped(Predefined::kEventLevelUp,
            {{Predefined::kParameterCharacter, characterId}, {Predefined::kParameterLevel, level}});
}

void FirebaseManager::LogLevelStart(std::int32_t index, const std::string& name) {
  if (!AnalyticsReady()) return;
  SendTyped(Predefined::kEventLevelStart,
            {{Predefined::kParameterLevel, index}, {Predefined::kParameterLevelName, name}});
}

void FirebaseManager::LogLevelEnd(std::int32_t index, const std::string& name) {
  if (!AnalyticsReady()) return;
  SendTyped(Predefined::kEventLevelEnd,
            {{Predefined::kParameterLevel, index}, {Predefined::kParameterLevelName, name}});
}

void FirebaseManager::LogLevelComplete(const std::string& levelName, const std::string& characterId) {
  if (!AnalyticsReady()) return;
  SendTyped(Predefined::kEventLevelUp,
            {{Predefined::kParameterCharacter, characterId}, {Predefined::kParameterLevel, levelName}});
}

void FirebaseManager::LogItem(std::string_view eventName, const ItemData& item) {
  LogEvent(eventName, {{"itemDd", item.id}, {"isOwner", item.isOwner}, {"isUnlocked", item.isUnlocked}});
}

void FirebaseManager::LogIAP(const std::string& productId, IAPStatus status) {
  // The local shared pointer keeps this profile alive until the event is built, even if
  // DataManager switches to another one.
  const std::shared_ptr<UserData> profile = DataManager::UserData;
  if (!profile) return;
  LogEvent(productId + "_" + std::string(IAPStatusName(status)),
           {{"totalPlay", profile->totalPlay()},
            {"totalComplete", profile->totalComplete},
            {"totalSoftCurrency", profile->totalSoftCurrency()},
            {"totalHardCurrency", profile->totalHardCurrency()}});
}

void FirebaseManager::LogATTrackingStatus() {
  AnalyticsReady();
}

void FirebaseManager::SetUser(const std::string& title, const Value& property) {
  // The absent value is tested first, so skipping it logs no readiness warning.
  if (std::holds_alternative<std::monostate>(property) || !AnalyticsReady()) return;
  try {
    const std::string text = Text(property);
    sdk::Services::Get().analytics().SetUserProperty(title, text);
    Log("[Firebase] SetUser: " + title + " property: " + text);
  } catch (const std::exception& e) {
    LogError(std::string("[Firebase] SetUser: ") + e.what());
  }
}

void FirebaseManager::SetUserId() {
  // Without a profile there is nowhere to store the identities, so nothing is requested or sent.
  const std::shared_ptr<UserData> profile = DataManager::UserData;
  if (!profile) return;
  sdk::Services& services = sdk::Services::Get();
  // The device and advertising ids stay in the profile: sending them as properties would tie analytics to
  // the device.
  profile->user_id = services.device().deviceUniqueIdentifier();
  profile->appsflyer_id = services.attribution().GetAppsFlyerId();
  SetUser(FirebaseEvent::USER_PROPERTY_APPSFLYER_ID, profile->appsflyer_id);
  // An empty id is not set as a property, though the event further down still carries it as empty
  // text, because ToParameter drops absent values and not empty ones.
  if (!profile->ironSource_id.empty())
    SetUser(FirebaseEvent::USER_PROPERTY_IRONSOURCE_ID, profile->ironSource_id);
  services.device().RequestAdvertisingIdentifierAsync(
      [main = std::this_thread::get_id()](const std::string& advertisingId, bool, const std::string&) {
        OnMainThread(main, [advertisingId] {
          // The answer may arrive much later, so the profile is looked up again instead of
          // captured. The id goes to the profile in use at that moment, or nowhere if there is
          // none.
          if (const std::shared_ptr<UserData> live = DataManager::UserData)
            live->advertising_id = advertisingId;
        });
      });
  // TextForm keeps the ids out of TextValue, so they arrive exactly as stored in the profile.
  LogEvent(FirebaseEvent::SET_USER_PROPERTY_EVENT,
           {{FirebaseEvent::USER_PROPERTY_APPSFLYER_ID, TextForm{profile->appsflyer_id}},
            {FirebaseEvent::USER_PROPERTY_IRONSOURCE_ID, TextForm{profile->ironSource_id}}});
  // The advertising id shown is the one the profile holds at this moment, which may predate the
  // answer requested above.
  Log("SetUserId: user_id: " + sdk::Redact(profile->user_id) + " appsflyer_id: " +
      sdk::Redact(profile->appsflyer_id) + " advertising_id: " + sdk::Redact(profile->advertising_id) +
      " ironSource_id: " + sdk::Redact(profile->ironSource_id));
}

void FirebaseManager::LogStatus() {
  const std::shared_ptr<GameConfig> config = DataManager::GameConfig;
  Log("------------------\nFirebase Status: " + FirebaseStatusName(Status()) + "\nAnalytic Status: " +
      FirebaseStatusName(AnalyticStatus) + "\nRemote Status: " + FirebaseStatusName(RemoteStatus) +
      "\nMessage Status: " + FirebaseStatusName(MessageStatus) + "\n" +
      (config ? engine::record::ToJson(*config).dump() : std::string("null")));
}

bool FirebaseManager::IsConnected() {
  // Tells whether the device has a network, not whether the service answers; a fetch can still
  // fail after this returns true.
  return sdk::Services::Get().device().reachability() != sdk::device::NetworkReachability::NotReachable;
}

void FirebaseManager::OnTokenReceived(const std::string& token) {
  {
    // The lock covers only the store and is released before the calls below. The mutex is not
    // recursive, so calling FirebaseToken() while still holding it on this thread would deadlock.
    std::lock_guard lock(receivedMutex_);
    token_ = token;
  }
  sdk::Services::Get().attribution().UpdateServerUninstallToken(token);
  Log("[Firebase] On Token Received:\n" + sdk::Redact(token));
}

void FirebaseManager::OnMessageReceived(const sdk::messaging::Message& message) {
  std::lock_guard lock(receivedMutex_);
  // Only the latest message is kept; one that was not read before the next arrives is replaced.
  message_ = message;
}

}  // namespace Base
