// A named template: a builder that creates a game object (with children and components) on demand.
// Instantiate() runs it inside a build, so Awake sees the fields the builder sets.
#pragma once

#include <functional>
#include <string>

namespace engine {

class GameObject;
class Transform;

struct Prefab {
  std::string name;
  std::function<GameObject&(Transform* parent)> build;
};

}  // namespace engine
