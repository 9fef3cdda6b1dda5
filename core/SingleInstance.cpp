/*
 * Compares the owning objects by address to decide whether the losing component or its whole
 * object is destroyed.
 */
#include "core/SingleInstance.h"

namespace Base {

void DismissInstance(engine::Component& candidate, const engine::Component* winner) {
  if (winner != nullptr && &winner->gameObject() == &candidate.gameObject()) {
    engine::DestroyImmediate(candidate);
  } else {
    engine::DestroyImmediate(candidate.gameObject());
  }
}

}  // namespace Base
