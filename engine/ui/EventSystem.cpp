/*
 * Routes pointer positions to the handler under them and keeps the press, drag, hover and
 * selection state between calls. Each pointer call hit-tests the canvases, builds an event from
 * the hit, then climbs from the hit object to the nearest handler. A press fixes the handler that
 * receives the drag and the release, wherever the pointer goes meanwhile. Handlers are held
 * through Ref between calls, since a callback may destroy them. Submit and Click feed the same
 * click path without a real pointer.
 */
#include "engine/ui/EventSystem.h"

#include "engine/log/Debug.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/HierarchyOrder.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace engine::ui {
namespace {

/// The first live pointer handler on `hit` or above it.
Behaviour* HandlerFor(GameObject* hit) {
  // The climb lets a press on a child graphic, such as a button's label, reach the widget above
  // it. It stops at the first live handler even if that one does not accept the pointer.
  for (GameObject* g = hit; g != nullptr; g = g->parentObject()) {
    for (const auto& c : g->components()) {
      auto* b = dynamic_cast<Behaviour*>(c.get());
      if (b && !b->destroyed() && b->isActiveAndEnabled() && dynamic_cast<PointerHandler*>(b)) return b;
    }
  }
  return nullptr;
}

PointerHandler* AsHandler(const Ref<Behaviour>& b) {
  return dynamic_cast<PointerHandler*>(b.get());
}

}  // namespace

LiveList<EventSystem>& EventSystem::Live() {
  static LiveList<EventSystem> live;
  return live;
}

EventSystem* EventSystem::current() {
  const std::vector<EventSystem*>& live = Live().items();
  if (live.size() <= 1) return live.empty() ? nullptr : live.front();
  // Sorts a copy, because the live list itself keeps the order of enabling.
  std::vector<EventSystem*> ordered = live;
  SortInHierarchyOrder(ordered);
  return ordered.front();
}

Graphic* EventSystem::Raycast(Vector2 screenPoint) {
  Canvas::ForceUpdateCanvases();
  std::vector<Canvas*> layers = Canvas::LayersInOrder();
  // Top-most first. Reverse iterators rather than views: clang 14 (the fuzzing build) cannot use
  // libstdc++ 12's range adaptors.
  for (auto layer = layers.rbegin(); layer != layers.rend(); ++layer) {
    std::vector<Canvas::Entry> entries = (*layer)->GraphicsInOrder();
    for (auto e = entries.rbegin(); e != entries.rend(); ++e) {
      Graphic& g = *e->graphic;
      if (g.raycastTarget && CanvasGroup::BlocksRaycasts(g.gameObject()) && g.Raycast(screenPoint)) return &g;
    }
  }
  return nullptr;
}

PointerEvent EventSystem::MakeEvent(Vector2 screenPoint, GameObject* hit) {
  // The delta is taken before lastPosition_ moves on: from (10, 10) to (14, 13) it is (4, 3).
  // Hence one call per pointer step; a second would report zero.
  PointerEvent e{screenPoint, pressPosition_, screenPoint - lastPosition_, hit};
  lastPosition_ = screenPoint;
  return e;
}

void EventSystem::SetHovered(Behaviour* handler, const PointerEvent& e) {
  if (hovered_.get() == handler) return;
  if (PointerHandler* old = AsHandler(hovered_)) old->OnPointerExit(e);
  hovered_ = handler;
  if (PointerHandler* now = AsHandler(hovered_)) now->OnPointerEnter(e);
}

void EventSystem::PointerDown(Vector2 screenPoint) {
  // A press that was never released is finished first at the last known position, so its handler
  // still gets its release.
  if (pressed_) PointerUp(lastPosition_);
  Graphic* hit = Raycast(screenPoint);
  lastPosition_ = screenPoint;
  pressPosition_ = screenPoint;
  PointerEvent e = MakeEvent(screenPoint, hit ? &hit->gameObject() : nullptr);
  Behaviour* handler = HandlerFor(e.hit);
  SetHovered(handler, e);
  // Set even when nothing accepts the press, so pressed_ alone does not mean there is a handler.
  pressed_ = true;
  dragging_ = false;
  pressedHandler_ = nullptr;
  auto* h = dynamic_cast<PointerHandler*>(handler);
  if (h && h->acceptsPointer()) {
    pressedHandler_ = handler;
    h->OnPointerDown(e);
  }
}

void EventSystem::PointerMove(Vector2 screenPoint) {
  Graphic* hit = Raycast(screenPoint);
  PointerEvent e = MakeEvent(screenPoint, hit ? &hit->gameObject() : nullptr);
  SetHovered(HandlerFor(e.hit), e);
  PointerHandler* h = AsHandler(pressedHandler_);
  if (!pressed_ || !h) return;
  // Measured from the press point, not from the last move, so slow movement adds up. With a
  // threshold of 5, an offset of (3, 4) is just enough.
  if (!dragging_ && (screenPoint - pressPosition_).magnitude() >= dragThreshold) {
    dragging_ = true;
    h->OnBeginDrag(e);
  }
  // Looked up again because OnBeginDrag may have destroyed the handler. The move that starts a
  // drag also delivers its first OnDrag.
  if (dragging_ && (h = AsHandler(pressedHandler_))) h->OnDrag(e);
}

void EventSystem::PointerUp(Vector2 screenPoint) {
  lastClickedId_ = 0;
  if (!pressed_) return;
  pressed_ = false;
  Graphic* hit = Raycast(screenPoint);
  PointerEvent e = MakeEvent(screenPoint, hit ? &hit->gameObject() : nullptr);
  Ref<Behaviour> pressed = pressedHandler_;
  pressedHandler_ = nullptr;
  if (PointerHandler* h = AsHandler(pressed)) h->OnPointerUp(e);
  Behaviour* under = HandlerFor(e.hit);
  // A click needs the release to land on the handler that was pressed. A drag does not rule it
  // out: the click then comes before OnEndDrag.
  if (pressed && under == pressed.get()) {
    auto* h = AsHandler(pressed);
    if (h->acceptsPointer()) {
      lastClickedId_ = pressed->GetInstanceID();
      h->OnPointerClick(e);
    }
  }
  if (dragging_) {
    dragging_ = false;
    if (PointerHandler* h = AsHandler(pressed)) h->OnEndDrag(e);
  }
  SetHovered(HandlerFor(e.hit), e);
}

Selectable* EventSystem::selected() const {
  Selectable* s = selected_.get();
  // A widget that stops being interactable is hidden here but not forgotten; it counts as selected
  // again once it recovers.
  return s && s->IsInteractable() ? s : nullptr;
}

void EventSystem::SetSelected(Selectable* widget) {
  if (selected_.get() == widget) return;
  if (Selectable* old = selected_.get()) old->SetSelected(false);
  selected_ = widget;
  if (widget) widget->SetSelected(true);
}

void EventSystem::Navigate(MoveDirection direction) {
  SetSelected(Navigation::Next(selected(), direction));
}

bool EventSystem::Submit() {
  Selectable* s = selected();
  if (!s) return false;
  const auto* rt = dynamic_cast<const RectTransform*>(&s->transform());
  const Vector2 centre = rt ? rt->worldRect().center() : Vector2{};
  lastClickedId_ = s->GetInstanceID();
  // Goes straight to the widget without a hit test, so a graphic covering it does not matter, and
  // no press or release is sent.
  s->OnPointerClick(PointerEvent{centre, centre, {}, &s->gameObject()});
  return true;
}

void EventSystem::OnDisable() {
  Live().Remove(this);
  // Press, drag and hover are dropped without telling their handlers; only the selected widget is
  // notified, through SetSelected.
  pressed_ = false;
  dragging_ = false;
  pressedHandler_ = nullptr;
  hovered_ = nullptr;
  SetSelected(nullptr);
}

bool Click(const Selectable& target) {
  EventSystem* es = EventSystem::current();
  if (!es) {
    Debug::LogError("ui::Click: no live EventSystem to send the click through");
    return false;
  }
  const auto* rt = dynamic_cast<const RectTransform*>(&target.transform());
  if (!rt || !target.gameObject().activeInHierarchy()) return false;
  // The centre is read from the rectangle, so pending layout must be applied before it is
  // computed.
  Canvas::ForceUpdateCanvases();
  Vector2 centre = rt->worldRect().center();
  es->PointerDown(centre);
  es->PointerUp(centre);
  return es->lastClickedId() == target.GetInstanceID();
}

}  // namespace engine::ui
