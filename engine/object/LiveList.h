// The behaviours of one kind that are active and enabled, in the order they became so, for systems
// that visit them every frame (the renderer) without searching the hierarchy.
#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// A behaviour adds itself in OnEnable and removes itself in OnDisable. Main thread only.
template <class T>
class LiveList {
 public:
  void Add(T* item) { items_.push_back(item); }
  void Remove(T* item) { std::erase(items_, item); }
  const std::vector<T*>& items() const { return items_; }

 private:
  std::vector<T*> items_;
};

}  // namespace engine
