// The creation rules of components that exist once (first wins and persists, first wins for its scene,
// latest wins), written once for every single-instance class to call from its Awake.
#pragma once

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/World.h"

namespace Base {

enum class InstanceRule {
  /// The first stays and survives scene loads; later ones destroy their object.
  FirstWinsAndPersists,
  /// The first stays for the life of its scene; later ones destroy their object.
  FirstWinsForScene,
  /// Every newcomer becomes the instance; earlier ones stay but are no longer it.
  LatestWins,
};

/// Removes a candidate that lost to `winner` (nullptr: to no one). Its object goes at once, so it never
/// reaches Start or Update; when the winner lives on the same object only the candidate goes, not the winner.
void DismissInstance(engine::Component& candidate, const engine::Component* winner);

/// Settles `candidate` against the registered `instance` under `rule`; answers whether it is the instance
/// now.
template <class T>
bool ClaimInstance(engine::Ref<T>& instance, T& candidate, InstanceRule rule) {
  T* current = instance.get();
  if (rule != InstanceRule::LatestWins && current != nullptr && current != &candidate) {
    DismissInstance(candidate, current);
    return false;
  }
  instance = candidate;
  if (rule == InstanceRule::FirstWinsAndPersists) engine::DontDestroyOnLoad(candidate.gameObject());
  return true;
}

}  // namespace Base
