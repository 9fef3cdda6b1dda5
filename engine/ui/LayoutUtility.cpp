/*
 * Folds what the live LayoutSources on one object report into a single size along an axis. The
 * getters hand Combine a lambda that picks the figure to read, so priority and ties are settled
 * separately for minimum, preferred and flexible sizes.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/object/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutSource.h"

namespace engine::ui {
namespace {

template <class Read>
float Combine(const RectTransform& rect, Read&& read) {
  int priority = INT_MIN;
  float value = 0;
  for (const auto& c : rect.gameObject().components()) {
    const auto* source = dynamic_cast<const LayoutSource*>(c.get());
    const auto* behaviour = dynamic_cast<const Behaviour*>(c.get());
    if (!source || !behaviour || c->destroyed() || !behaviour->isActiveAndEnabled()) continue;
    float v = read(*source);
    // Skipped before its priority is looked at, so a source without an opinion cannot hide a lower
    // one: -1 at priority 1 and 30 at priority 0 give 30.
    if (v < 0) continue;
    int p = source->layoutPriority();
    if (p > priority) {
      priority = p;
      value = v;
    } else if (p == priority) {
      value = std::max(value, v);
    }
  }
  return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, Axis axis) {
  return Combine(rect, [axis](const LayoutSource& s) { return s.minSize(axis); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, Axis axis) {
  float preferred = Combine(rect, [axis](const LayoutSource& s) { return s.preferredSize(axis); });
  // The two figures may come from different components: a minimum of 50 and a preferred size of 30
  // give 50.
  return std::max(GetMinSize(rect, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, Axis axis) {
  return Combine(rect, [axis](const LayoutSource& s) { return s.flexibleSize(axis); });
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
  for (const LayoutElement* e : rect.gameObject().GetComponents<LayoutElement>()) {
    if (e->isActiveAndEnabled() && e->ignoreLayout) return true;
  }
  return false;
}

}  // namespace engine::ui
