/*
 * Lists a scene's root objects in order, leaving out roots already marked destroyed.
 */
#include "engine/object/Scene.h"

namespace engine {

std::vector<GameObject*> Scene::GetRootGameObjects() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (const auto& r : roots_) {
    if (!r->destroyed()) out.push_back(r.get());
  }
  return out;
}

}  // namespace engine
