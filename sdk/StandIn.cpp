/*
 * Gives each service a table of scripts, fixed when it is constructed, and routes its calls
 * through the shared recorder and scheduler. RunTask records a call, draws the next outcome from
 * the script and has Deliver schedule the answer that finishes the task.
 */
#include "sdk/StandIn.h"

#include <stdexcept>

#include "engine/log/Debug.h"

namespace sdk {

StandIn::StandIn(std::string name, ServiceContext& context, std::initializer_list<Operation> operations)
    : context_(context), name_(std::move(name)) {
  for (const Operation& op : operations) {
    const Script* configured = context.settings.FindScript(name_, op.name);
    // The configured script is copied, so a test that changes it through script() leaves the
    // settings as they were.
    scripts_.emplace(std::string(op.name), configured ? *configured : Script(op.delivery));
  }
  if (auto configured = context.settings.scripts.find(name_); configured != context.settings.scripts.end()) {
    for (const auto& [operation, _] : configured->second) {
      if (!scripts_.contains(operation))
        engine::Debug::LogWarning("[Services] " + name_ + " has no operation '" + operation +
                                  "'; its script in the settings is ignored");
    }
  }
}

Script& StandIn::script(std::string_view operation) {
  auto it = scripts_.find(operation);
  if (it == scripts_.end())
    throw std::out_of_range(name_ + " has no operation '" + std::string(operation) + "'");
  return it->second;
}

void StandIn::Record(std::string_view operation, nlohmann::ordered_json arguments) {
  context_.recorder.Record(name_ + "." + std::string(operation), std::move(arguments));
}

void StandIn::Deliver(std::string_view operation, const Outcome& outcome, std::function<void()> callback,
                      std::function<void()> work) {
  // The delivery mode is read from the script now, not when the outcome was drawn. An unknown
  // operation throws here, before anything is scheduled.
  context_.scheduler.Schedule(outcome.latency, script(operation).delivery(), std::move(callback),
                              std::move(work));
}

Task<> StandIn::RunTask(std::string_view operation, nlohmann::ordered_json arguments,
                        std::function<void(const Task<>&)> done) {
  // The type is spelled out because T cannot be deduced from a lambda. The monostate stands for a
  // success that carries no data.
  return RunTask<std::monostate>(operation, std::move(arguments), std::move(done), [](const Outcome&) {
    return std::optional<std::monostate>(std::monostate{});
  });
}

}  // namespace sdk
