/*
 * Takes ownership of components and reports attachments and active-flag changes to the current
 * World, if there is one.
 */
#include "engine/object/GameObject.h"

#include "engine/log/Debug.h"
#include "engine/object/World.h"

namespace engine {

GameObject::GameObject(Key, std::string name, std::unique_ptr<Transform> transform)
    : name_(std::move(name)), transform_(transform.get()) {
  // The initializer list has already copied the raw pointer, so ownership can move into
  // components_ as element 0.
  transform->gameObject_ = this;
  components_.push_back(std::move(transform));
}

GameObject::~GameObject() {
  // Children first, then components; the Transform (component 0) last.
  children_.clear();
  while (!components_.empty()) components_.pop_back();
}

void GameObject::AttachComponent(std::unique_ptr<Component> component) {
  component->gameObject_ = this;
  Component& c = *component;
  components_.push_back(std::move(component));
  // The component is already stored, so the reference AddComponent returns stays valid, but the
  // World isn't told about it.
  if (destroyed()) {
    Debug::LogError("AddComponent on destroyed object '" + name_ + "'");
    return;
  }
  if (World* w = World::TryCurrent()) w->OnComponentAttached(c);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (World* w = World::TryCurrent()) w->OnActiveInHierarchyMaybeChanged(*this);
}

}  // namespace engine
