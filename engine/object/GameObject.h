// A named node of a scene: active flag, tag, layer, a Transform and components, owning its children.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Component.h"
#include "engine/object/Transform.h"

namespace engine {

class Scene;
class World;

// Owns its components and children through unique_ptr, so the raw pointers its getters return last
// no longer than the objects they point to.
class GameObject final : public Object {
 public:
  /// Only World creates game objects; use CreateGameObject().
  class Key {
    // Only World can make a Key, which restricts creation even though the GameObject constructor
    // is public.
    friend class World;
    Key() = default;
  };
  GameObject(Key, std::string name, std::unique_ptr<Transform> transform);
  ~GameObject() override;

  const std::string& name() const override { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  std::string tag = "Untagged";
  int layer = 0;
  bool CompareTag(std::string_view t) const { return tag == t; }

  Transform& transform() const { return *transform_; }
  // scene_ starts null and is dereferenced unchecked, so call this only once the object has been
  // placed in a scene.
  Scene& scene() const { return *scene_; }

  /// Adds a component; its Awake and OnEnable run at once when the object is active (after the build
  /// when inside a scene or template builder). Refused on a destroyed object: returns a detached one.
  template <class T, class... Args>
  T& AddComponent(Args&&... args);

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  /// First T on this object or a descendant (depth first); inactive ones only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInParent() const;

  void SetActive(bool active);
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }

  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  GameObject* parentObject() const { return parent_; }
  const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }

 private:
  friend class World;
  friend class Transform;

  void AttachComponent(std::unique_ptr<Component> component);
  template <class T, class Fn>
  bool VisitComponents(bool includeInactive, Fn&& fn) const;

  std::string name_;
  // Not owning: it points at the Transform held by components_[0], and the constructor needs a
  // non-null one.
  Transform* transform_;
  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;
  bool activeSelf_ = true;
  // Starts false even though activeSelf_ starts true, so searches limited to active objects skip
  // this one until the flag is set.
  bool activeInHierarchy_ = false;
  bool destroying_ = false;
};

template <class T, class... Args>
T& GameObject::AddComponent(Args&&... args) {
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  // Stays valid after the move below, because moving a unique_ptr leaves the component where it
  // is.
  T& ref = *component;
  // Must happen before AttachComponent reports the component to the World. It is done here because
  // the concrete type T is known only in this template.
  if constexpr (std::is_base_of_v<Behaviour, T>) ref.passes_ = Behaviour::PassesOf<T>();
  AttachComponent(std::move(component));
  return ref;
}

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    // dynamic_cast lets T be a base class as well as the exact type. Destroyed components can
    // still be in the list, so they are skipped; the first match in attachment order wins.
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed()) out.push_back(t);
  }
  return out;
}

// Visits this object's components before its children's, in list order, until fn returns true. fn
// must not add or remove components or children, as that could invalidate the loops.
template <class T, class Fn>
bool GameObject::VisitComponents(bool includeInactive, Fn&& fn) const {
  // An inactive object ends the search for its whole subtree, not just for itself.
  if (!includeInactive && !activeInHierarchy_) return false;
  for (const auto& c : components_) {
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->destroyed() && fn(t)) return true;
  }
  for (const auto& child : children_) {
    // Passes a stop request up through each level, so no later sibling is visited.
    if (child->VisitComponents<T>(includeInactive, fn)) return true;
  }
  return false;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  // Returning true ends the walk at the first match; with no match, found stays null.
  VisitComponents<T>(includeInactive, [&](T* t) {
    found = t;
    return true;
  });
  return found;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  // Returning false keeps the walk going, so every match is collected.
  VisitComponents<T>(includeInactive, [&](T* t) {
    out.push_back(t);
    return false;
  });
  return out;
}

template <class T>
T* GameObject::GetComponentInParent() const {
  // Starts at this object, so its own component is found before a parent's. Active flags are not
  // checked on the way up.
  for (const GameObject* g = this; g != nullptr; g = g->parent_) {
    if (T* t = g->GetComponent<T>()) return t;
  }
  return nullptr;
}

// The Component templates are defined here because their bodies need the complete GameObject type,
// which Component.h only forward-declares. Code that calls them must include this header.
template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <class T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
