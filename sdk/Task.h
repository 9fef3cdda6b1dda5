// The handle of an asynchronous service operation, as its callback receives it: running, then completed
// (with a result when the operation has one), faulted (with the service's errors) or canceled.
// The status is published last, so a thread that reads a finished status also sees the result and errors.
#pragma once

#include <atomic>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace sdk {

enum class TaskStatus { Running, Completed, Faulted, Canceled };

struct ServiceError {
  int code = 0;
  std::string message;
  bool operator==(const ServiceError&) const = default;
};

template <class T = std::monostate>
class Task {
 public:
  Task() : state_(std::make_shared<State>()) {}

  TaskStatus status() const { return state_->status.load(std::memory_order_acquire); }
  bool IsCompleted() const { return status() == TaskStatus::Completed; }
  bool IsFaulted() const { return status() == TaskStatus::Faulted; }
  bool IsCanceled() const { return status() == TaskStatus::Canceled; }
  bool IsFinished() const { return status() != TaskStatus::Running; }
  /// Set when the task completed with a result; read only once the task is finished.
  const std::optional<T>& result() const { return state_->result; }
  /// The service's errors of a faulted task; read only once the task is finished.
  const std::vector<ServiceError>& errors() const { return state_->errors; }

  // Written once, by the stand-in that owns the operation.
  void Complete(std::optional<T> result = T{}) {
    state_->result = std::move(result);
    state_->status.store(TaskStatus::Completed, std::memory_order_release);
  }
  void Fault(ServiceError error) {
    state_->errors.push_back(std::move(error));
    state_->status.store(TaskStatus::Faulted, std::memory_order_release);
  }
  void Cancel() { state_->status.store(TaskStatus::Canceled, std::memory_order_release); }

 private:
  struct State {
    std::atomic<TaskStatus> status{TaskStatus::Running};
    std::optional<T> result;
    std::vector<ServiceError> errors;
  };
  std::shared_ptr<State> state_;
};

}  // namespace sdk
