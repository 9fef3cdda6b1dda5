/*
 * Walks the element tree twice for each axis. Gather descends first and calls the live sources on
 * the way back up, so a group can total children that are already measured; Place then applies the
 * results from the root down. Both walks skip inactive objects and destroyed children along with
 * everything below them.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <vector>

#include "engine/object/GameObject.h"
#include "engine/ui/LayoutController.h"
#include "engine/ui/LayoutSource.h"

namespace engine::ui {
namespace {

/// The live components of `go` that are a T.
template <class T>
std::vector<T*> Live(const GameObject& go) {
  std::vector<T*> out;
  for (const auto& c : go.components()) {
    auto* t = dynamic_cast<T*>(c.get());
    // The enabled state is read through Behaviour, so a component that is a T but not a Behaviour
    // is left out.
    auto* b = dynamic_cast<Behaviour*>(c.get());
    if (t && b && !c->destroyed() && b->isActiveAndEnabled()) out.push_back(t);
  }
  return out;
}

void Gather(const GameObject& go, Axis axis) {
  if (!go.activeInHierarchy()) return;
  for (const auto& child : go.children()) {
    if (!child->destroyed()) Gather(*child, axis);
  }
  for (LayoutSource* s : Live<LayoutSource>(go)) s->CalculateLayoutInput(axis);
}

void Place(const GameObject& go, Axis axis) {
  if (!go.activeInHierarchy()) return;
  std::vector<LayoutController*> controllers = Live<LayoutController>(go);
  // Components that size their own element run first, so the groups in the second loop divide its
  // new size.
  for (LayoutController* c : controllers) {
    if (c->controlsSelf()) c->SetLayout(axis);
  }
  for (LayoutController* c : controllers) {
    if (!c->controlsSelf()) c->SetLayout(axis);
  }
  for (const auto& child : go.children()) {
    if (!child->destroyed()) Place(*child, axis);
  }
}

}  // namespace

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
  for (Axis axis : {Axis::Horizontal, Axis::Vertical}) {
    Gather(root.gameObject(), axis);
    Place(root.gameObject(), axis);
  }
}

}  // namespace engine::ui
