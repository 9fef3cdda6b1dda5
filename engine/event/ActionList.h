// A list of parameterless actions wired by scene assembly (what an editor would configure on an
// object): run in order by `Invoke`, described in one line for logs.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

class ActionList {
 public:
  /// Appends an action; `description` names it in `Describe()` ("Panel.SetActive").
  void Add(std::function<void()> action, std::string description = "action");
  void RemoveAll() { actions_.clear(); }
  /// Runs the actions in order, on a copy, so an action may change the list.
  void Invoke() const;
  bool empty() const { return actions_.empty(); }
  std::size_t size() const { return actions_.size(); }
  /// "ActionList[2]: Panel.SetActive, Sound.Play".
  std::string Describe() const;

 private:
  struct Entry {
    std::function<void()> action;
    std::string description;
  };
  std::vector<Entry> actions_;
};

}  // namespace engine
