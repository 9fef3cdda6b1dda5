// The behaviours of one kind that are active and enabled, in the order they became so. A behaviour
// adds itself in OnEnable and removes itself in OnDisable, so systems that visit every frame (the
// renderer) need not search the hierarchy. Main thread only.
#pragma once

#include <algorithm>
#include <vector>

namespace engine {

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
