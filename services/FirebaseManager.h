// The game's one gateway to the analytics, remote-configuration and messaging services: the dependency
// check and service preparation with time-outs, fetch and activation, typed remote reads, user properties
// and analytics events with their names and values normalised. Lines carry the "[Firebase] " prefix.
//
// Threads: the routines and every operation run on the main thread. The dependency check and the
// permission request answer on worker threads and only write the atomic statuses; remote-configuration
// answers that arrive off the main thread are handed to MainThreadDispatcher; token and message handlers
// only store (under a lock) and forward. Identifiers and tokens are logged redacted.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "sdk/Task.h"
#include "sdk/messaging/Message.h"
#include "sdk/remoteconfig/RemoteConfig.h"
#include "services/FirebaseStatus.h"
#include "services/IAPStatus.h"

namespace Base {

struct ItemData;

class FirebaseManager : public engine::Behaviour {
 public:
  /// A value sent as its text form, untouched (enumeration names and the like).
  struct TextForm {
    std::string text;
  };
  /// An event parameter or user-property value; monostate is an absent value.
  using Value =
      std::variant<std::monostate, bool, std::int32_t, std::int64_t, float, double, std::string, TextForm>;
  /// Parameters in the order they are sent.
  using Dictionary = std::vector<std::pair<std::string, Value>>;
  using StatusCallback = std::function<void(FirebaseStatus)>;

  static inline engine::Ref<FirebaseManager> instance;
  /// The defaults last handed to the remote service; main thread only.
  static inline sdk::remoteconfig::RemoteConfig::Defaults DefaultRemoteConfig;
  static inline std::atomic<FirebaseStatus> AnalyticStatus{FirebaseStatus::Initialing};
  static inline std::atomic<FirebaseStatus> RemoteStatus{FirebaseStatus::Initialing};
  static inline std::atomic<FirebaseStatus> MessageStatus{FirebaseStatus::Initialing};

  /// The dependency state; Faulted without a manager (and writing is ignored then).
  static FirebaseStatus Status();
  static void Status(FirebaseStatus value);
  /// The last messaging registration token; empty before the first.
  static std::string FirebaseToken();
  static std::optional<sdk::messaging::Message> FirebaseMessage();

  /// The first manager persists (and resets the service states); later ones destroy their object.
  void Awake() override;
  /// Subscribes the profile's user properties and level-ups; OnDisable ends both.
  void OnEnable() override;
  void OnDisable() override;

  /// Checks the dependencies, then prepares analytics, remote configuration (when `remoteDefaultConfig` has
  /// entries) and messaging; each of the three waits ends after `timeOut` seconds of frame time.
  static engine::Routine DoCheckStatus(sdk::remoteconfig::RemoteConfig::Defaults remoteDefaultConfig,
                                       float timeOut);
  /// Fetches and activates; `status` hears the outcome once, or TimeOut after `timeOut` seconds of frame
  /// time, after which a late answer is neither activated nor reported.
  static engine::Routine DoFetchRemoteData(StatusCallback status, int cacheExpirationHours, float timeOut);
  /// One fetch with a cache of `cacheExpirationHours` (0 while the debug mode is on).
  static void FetchAsync(StatusCallback status, int cacheExpirationHours);

  // Typed reads: `defaultValue` when the key is unknown or its value does not read as the type.
  static std::string RemoteGetValueString(const std::string& title, std::string defaultValue);
  /// A value outside 32 bits is refused rather than cut.
  static std::int32_t RemoteGetValueInt(const std::string& title, std::int32_t defaultValue);
  static bool RemoteGetValueBoolean(const std::string& title, bool defaultValue);
  /// Invariant (decimal point) parsing of the text; NaN and infinity are refused.
  static float RemoteGetValueFloat(const std::string& title, float defaultValue);
  static std::optional<std::vector<std::uint8_t>> RemoteGetValueArray(const std::string& title);

  /// Sends nothing without a manager, before analytics is initialised, for an empty name or in debug mode.
  static void LogEvent(std::string_view eventName, const Dictionary& dictionary = {});
  static void LogEarnVirtualCurrency(std::int64_t value, const std::string& name);
  static void LogSpendVirtualCurrency(std::int64_t value, const std::string& name);
  static void LogTutorial(int step, bool complete, int totalStep);
  static void LogLevelUp(std::int32_t level, const std::string& characterId);
  static void LogLevelStart(std::int32_t index, const std::string& name);
  static void LogLevelEnd(std::int32_t index, const std::string& name);
  static void LogLevelComplete(const std::string& levelName, const std::string& characterId);
  static void LogItem(std::string_view eventName, const ItemData& item);
  static void LogIAP(const std::string& productId, IAPStatus status);
  static void LogATTrackingStatus();
  static void SetUser(const std::string& title, const Value& property);
  /// Stores the identities in the profile; only the attribution and ironSource ids are sent, never the
  /// device or advertising id.
  static void SetUserId();
  static void LogStatus();
  static bool IsConnected();

  /// Logs how `task` ended and maps it: Canceled, Faulted, Completed, or Initialing while it runs.
  template <class T>
  static FirebaseStatus LogTaskCompletion(const sdk::Task<T>& task, std::string_view operation) {
    const sdk::TaskStatus status = task.status();
    return LogTaskCompletion(status, status == sdk::TaskStatus::Faulted ? task.errors() : kNoErrors,
                             operation);
  }

 private:
  static inline const std::vector<sdk::ServiceError> kNoErrors;
  static FirebaseStatus LogTaskCompletion(sdk::TaskStatus status,
                                          const std::vector<sdk::ServiceError>& errors,
                                          std::string_view operation);
  /// Logs "[Firebase] NULL" when the manager is gone.
  static bool Alive();
  static bool AnalyticsReady(std::string_view eventName = {});
  static void OnTokenReceived(const std::string& token);
  static void OnMessageReceived(const sdk::messaging::Message& message);

  // Shared with the dependency check's worker, which may finish after the manager is gone.
  std::shared_ptr<std::atomic<FirebaseStatus>> status_ =
      std::make_shared<std::atomic<FirebaseStatus>>(FirebaseStatus::Initialing);
  engine::ScopedConnection tokenConnection_;
  engine::ScopedConnection messageConnection_;
  engine::ScopedConnection userPropertyConnection_;
  engine::ScopedConnection levelUpConnection_;

  static inline std::mutex receivedMutex_;
  static inline std::string token_;
  static inline std::optional<sdk::messaging::Message> message_;
};

}  // namespace Base
