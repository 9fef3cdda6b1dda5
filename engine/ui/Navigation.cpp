#include "engine/ui/Navigation.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HierarchyOrder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {
namespace {

// A candidate off to the side costs this much per pixel of offset against one straight ahead.
constexpr float kSidePenalty = 2;

Vector2 Centre(const Selectable& s) {
  const auto* rt = dynamic_cast<const RectTransform*>(&s.transform());
  return rt ? rt->worldRect().center() : Vector2{};
}

Vector2 Unit(MoveDirection direction) {
  switch (direction) {
    case MoveDirection::Left:
      return {-1, 0};
    case MoveDirection::Right:
      return {1, 0};
    case MoveDirection::Up:
      return {0, 1};
    default:
      return {0, -1};
  }
}

/// `s` takes the hit at its own centre (through one of its graphics): nothing covers it.
bool OnTop(const Selectable& s) {
  const Graphic* hit = EventSystem::Raycast(Centre(s));
  for (const GameObject* g = hit ? &hit->gameObject() : nullptr; g != nullptr; g = g->parentObject())
    if (g == &s.gameObject()) return true;
  return false;
}

}  // namespace

std::vector<Selectable*> Navigation::Reachable() {
  std::vector<Selectable*> live = Selectable::Live().items();
  // In hierarchy order, so that ties go the same way however the widgets were enabled.
  SortInHierarchyOrder(live);
  std::vector<Selectable*> reachable;
  for (Selectable* s : live)
    if (s->IsInteractable() && OnTop(*s)) reachable.push_back(s);
  return reachable;
}

Selectable* Navigation::Next(Selectable* from, MoveDirection direction) {
  const std::vector<Selectable*> reachable = Reachable();
  if (reachable.empty()) return nullptr;
  if (!from || std::find(reachable.begin(), reachable.end(), from) == reachable.end()) {
    // Reading order: the highest row first, then the leftmost in it.
    return *std::min_element(reachable.begin(), reachable.end(), [](Selectable* a, Selectable* b) {
      const Vector2 pa = Centre(*a), pb = Centre(*b);
      return pa.y != pb.y ? pa.y > pb.y : pa.x < pb.x;
    });
  }
  const Vector2 origin = Centre(*from);
  const Vector2 way = Unit(direction);
  Selectable* best = from;
  float bestScore = std::numeric_limits<float>::infinity();
  for (Selectable* s : reachable) {
    if (s == from) continue;
    const Vector2 d = Centre(*s) - origin;
    const float along = d.x * way.x + d.y * way.y;
    if (along <= 0) continue;
    const float side = std::abs(d.x * way.y - d.y * way.x);
    const float score = along + kSidePenalty * side;
    if (score < bestScore) {
      bestScore = score;
      best = s;
    }
  }
  return best;
}

}  // namespace engine::ui
