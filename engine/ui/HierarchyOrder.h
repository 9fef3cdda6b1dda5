// Hierarchy order over the loaded scenes, as a scan of the world meets objects: the scenes in load order
// (the persistent scene last), each tree depth first. The interface's registries keep the order in which
// widgets were enabled; where order decides (ties between layers, between navigation targets), it sorts.
#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/object/GameObject.h"

namespace engine::ui {

/// Where `object` stands in hierarchy order: positions compare with `<`.
std::vector<int> HierarchyPosition(const GameObject& object);

/// Sorts components stably into the hierarchy order of their objects.
template <class T>
void SortInHierarchyOrder(std::vector<T*>& items) {
  std::vector<std::pair<std::vector<int>, T*>> keyed;
  keyed.reserve(items.size());
  for (T* item : items) keyed.emplace_back(HierarchyPosition(item->gameObject()), item);
  std::stable_sort(keyed.begin(), keyed.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (std::size_t i = 0; i < items.size(); ++i) items[i] = keyed[i].second;
}

}  // namespace engine::ui
