// The part every stand-in shares: its operations' scripts (defaults from the settings), the recording of
// every call, and the delivery of answers through the callback scheduler.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "sdk/CallRecorder.h"
#include "sdk/CallbackScheduler.h"
#include "sdk/Script.h"
#include "sdk/ServiceSettings.h"
#include "sdk/Task.h"

namespace sdk {

/// What the stand-ins of one Services share.
struct ServiceContext {
  CallRecorder& recorder;
  CallbackScheduler& scheduler;
  const ServiceSettings& settings;
};

class StandIn {
 public:
  StandIn(const StandIn&) = delete;
  StandIn& operator=(const StandIn&) = delete;

  /// The script of `operation`; tests change it before the calls it should answer. Throws
  /// std::out_of_range for an operation this service does not have.
  Script& script(std::string_view operation);
  const std::string& name() const { return name_; }

 protected:
  struct Operation {
    std::string_view name;
    /// The thread the callback comes on unless the settings or a test say otherwise.
    Delivery delivery;
  };

  /// `name` is the service's key in services.json and the prefix of its recorded calls.
  StandIn(std::string name, ServiceContext& context, std::initializer_list<Operation> operations);
  virtual ~StandIn() = default;

  /// Records a call as "<service>.<operation>".
  void Record(std::string_view operation,
              nlohmann::ordered_json arguments = nlohmann::ordered_json::object());
  /// Delivers `callback` after `outcome`'s latency in `operation`'s delivery mode, `work` first on a worker.
  void Deliver(std::string_view operation, const Outcome& outcome, std::function<void()> callback,
               std::function<void()> work = {});
  /// Records the call, takes the next outcome and answers through a task: success completes it with
  /// `result(outcome)`, failure faults it with the outcome's code and message, cancel cancels it. `done`
  /// gets the finished task.
  template <class T>
  Task<T> RunTask(std::string_view operation, nlohmann::ordered_json arguments,
                  std::function<void(const Task<T>&)> done,
                  std::function<std::optional<T>(const Outcome&)> result);
  Task<> RunTask(std::string_view operation, nlohmann::ordered_json arguments,
                 std::function<void(const Task<>&)> done);

  /// Finishes `task` as `outcome` says.
  template <class T>
  static void Finish(Task<T>& task, const Outcome& outcome, std::optional<T> result) {
    switch (outcome.result) {
      case Outcome::Result::Success:
        task.Complete(std::move(result));
        return;
      case Outcome::Result::Failure:
        task.Fault({outcome.code, outcome.message});
        return;
      case Outcome::Result::Canceled:
        task.Cancel();
        return;
    }
  }

  ServiceContext& context_;

 private:
  const std::string name_;
  std::map<std::string, Script, std::less<>> scripts_;
};

template <class T>
Task<T> StandIn::RunTask(std::string_view operation, nlohmann::ordered_json arguments,
                         std::function<void(const Task<T>&)> done,
                         std::function<std::optional<T>(const Outcome&)> result) {
  Record(operation, std::move(arguments));
  Outcome outcome = script(operation).Next();
  Task<T> task;
  Deliver(operation, outcome, [task, outcome, done = std::move(done), result = std::move(result)]() mutable {
    Finish(task, outcome, outcome.result == Outcome::Result::Success ? result(outcome) : std::nullopt);
    if (done) done(task);
  });
  return task;
}

}  // namespace sdk
