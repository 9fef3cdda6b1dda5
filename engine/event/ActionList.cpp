/*
 * Stores callbacks with their descriptions and runs them in the order added.
 */
#include "engine/event/ActionList.h"

namespace engine {

void ActionList::Add(std::function<void()> action, std::string description) {
  actions_.push_back({std::move(action), std::move(description)});
}

void ActionList::Invoke() const {
  std::vector<Entry> copy = actions_;
  for (const Entry& e : copy) {
    // Calling an empty std::function would throw, so empty entries are skipped, though Describe
    // still lists them.
    if (e.action) e.action();
  }
}

std::string ActionList::Describe() const {
  std::string out = "ActionList[" + std::to_string(actions_.size()) + "]";
  for (std::size_t i = 0; i < actions_.size(); ++i) out += (i == 0 ? ": " : ", ") + actions_[i].description;
  return out;
}

}  // namespace engine
