/*
 * Scales, lays out and orders canvases, then gathers their draw commands. Both collectors call
 * ForceUpdateCanvases first, so layouts and widget states are current before GraphicsInOrder walks
 * a layer's tree and Emit asks the graphics for their commands. The screen size and the list of
 * live canvases are static and shared by all canvases, so a new screen size shows in the next
 * scaleFactor call.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/log/Debug.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HierarchyOrder.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {
namespace {

Vector2 gScreenSize{1920, 1080};

}  // namespace

void Canvas::SetScreenSize(Vector2 pixels) {
  gScreenSize = pixels;
}

Vector2 Canvas::screenSize() {
  return gScreenSize;
}

bool Canvas::isRootCanvas() const {
  const GameObject* p = gameObject().parentObject();
  return p == nullptr || p->GetComponentInParent<Canvas>() == nullptr;
}

// Climbs to the top instead of stopping at the first canvas found, so the outermost one wins.
// Whether it is enabled is not tested.
Canvas& Canvas::rootCanvas() {
  Canvas* root = this;
  for (const GameObject* g = gameObject().parentObject(); g != nullptr; g = g->parentObject()) {
    if (Canvas* c = g->GetComponent<Canvas>()) root = c;
  }
  return *root;
}

float Canvas::scaleFactor() const {
  if (!isRootCanvas()) return const_cast<Canvas*>(this)->rootCanvas().scaleFactor();
  Vector2 screen = screenSize();
  // A side of zero or less would give log2 no finite result; 1 also keeps canvasSize's division
  // valid.
  if (screen.x <= 0 || screen.y <= 0 || referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1;
  float w = std::log2(screen.x / referenceResolution.x);
  float h = std::log2(screen.y / referenceResolution.y);
  // Blending logarithms treats doubling and halving evenly. A 3840×1080 screen with a 1920×1080
  // reference gives w = 1 and h = 0, so match 0.5 yields 2^0.5, about 1.41.
  return std::exp2(w + (h - w) * matchWidthOrHeight);
}

Vector2 Canvas::canvasSize() const {
  return screenSize() / scaleFactor();
}

void Canvas::PlaceOnScreen(RectTransform& t) const {
  float s = scaleFactor();
  Vector2 screen = screenSize();
  t.SetLocalScale({s, s, 1});
  t.SetRotation(Quaternion::identity());
  // The position is that of the pivot, so it goes to its own fraction of the screen: pivot (0.5,
  // 0.5) on 1920×1080 lands at (960, 540).
  t.SetPosition({t.pivot().x * screen.x, t.pivot().y * screen.y, 0});
}

void Canvas::Awake() {
  if (!dynamic_cast<RectTransform*>(&transform())) {
    Debug::LogError("UI: canvas '" + name() + "' has no RectTransform (create it with CreateUiObject)");
  }
}

std::vector<Canvas::Entry> Canvas::GraphicsInOrder() const {
  std::vector<Entry> out;
  std::function<void(const GameObject&)> visit = [&](const GameObject& g) {
    if (!g.activeInHierarchy()) return;
    // The starting canvas is exempt, or an overriding canvas would skip itself and its layer would
    // be empty. A disabled nested canvas does not cut the walk, so its graphics draw inline.
    if (&g != &gameObject()) {
      if (const Canvas* c = g.GetComponent<Canvas>(); c && c->enabled() && c->overrideSorting) return;
    }
    // An object's own graphics come before its children's, which therefore draw on top.
    for (Graphic* graphic : g.GetComponents<Graphic>()) {
      if (graphic->isActiveAndEnabled()) out.push_back({graphic, CanvasGroup::AlphaOf(g)});
    }
    for (const auto& child : g.children()) {
      if (!child->destroyed()) visit(*child);
    }
  };
  visit(gameObject());
  return out;
}

void Canvas::Emit(std::vector<DrawCommand>& out) const {
  for (const Entry& e : GraphicsInOrder()) {
    if (e.alpha > 0) e.graphic->Emit(out, e.alpha);
  }
}

std::vector<DrawCommand> Canvas::CollectDrawList() {
  ForceUpdateCanvases();
  std::vector<DrawCommand> out;
  Emit(out);
  return out;
}

LiveList<Canvas>& Canvas::Live() {
  static LiveList<Canvas> live;
  return live;
}

std::vector<Canvas*> Canvas::LayersInOrder() {
  std::vector<Canvas*> layers;
  for (Canvas* c : Live().items()) {
    if (c->isActiveAndEnabled() && c->drawsOwnLayer()) layers.push_back(c);
  }
  SortInHierarchyOrder(layers);
  // The sort must be stable and come second: equal sortingOrder values then keep the hierarchy
  // order set above.
  std::stable_sort(layers.begin(), layers.end(),
                   [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
  return layers;
}

std::vector<DrawCommand> Canvas::CollectAll() {
  ForceUpdateCanvases();
  std::vector<DrawCommand> out;
  for (const Canvas* layer : LayersInOrder()) layer->Emit(out);
  return out;
}

void Canvas::ForceUpdateCanvases() {
  // Copies: a layout callback may enable or disable widgets. One disabled on the way reads as such.
  const std::vector<Canvas*> canvases = Live().items();
  for (Canvas* c : canvases) {
    if (!c->isActiveAndEnabled() || !c->isRootCanvas()) continue;
    if (auto* rt = dynamic_cast<RectTransform*>(&c->transform()))
      LayoutRebuilder::ForceRebuildLayoutImmediate(*rt);
  }
  // Copied after the layouts have run, so widgets enabled by a layout callback are refreshed too.
  const std::vector<Selectable*> selectables = Selectable::Live().items();
  for (Selectable* s : selectables)
    if (s->isActiveAndEnabled()) s->RefreshState();
}

}  // namespace engine::ui
