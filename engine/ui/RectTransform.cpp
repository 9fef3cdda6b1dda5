/*
 * Computes an element's rectangle and local position from its anchors, pivot and size delta, and
 * keeps that position in step with the one held by Transform. Sizes are worked out on demand up
 * the parent chain, while positions are stored and have to be synced before world geometry is
 * read. The field setters go through Change, which settles the current offset, edits the fields
 * and writes the position back. Comparing localPosition with written_ is what tells a move made
 * through Transform from a write made here.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>

#include "engine/object/World.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {
namespace {

float& At(Vector2& v, Axis axis) {
  return axis == Axis::Horizontal ? v.x : v.y;
}
float Get(Vector2 v, Axis axis) {
  return axis == Axis::Horizontal ? v.x : v.y;
}
Vector2 Scale(Vector2 a, Vector2 b) {
  return {a.x * b.x, a.y * b.y};
}

/// The canvas that drives this transform's rectangle: a root canvas on the same object.
const Canvas* DrivingCanvas(const RectTransform& t) {
  const Canvas* c = t.GetComponent<Canvas>();
  return c && c->isRootCanvas() ? c : nullptr;
}

}  // namespace

GameObject& CreateUiObject(std::string name, Transform* parent) {
  return CreateGameObject<RectTransform>(std::move(name), parent);
}

Rect RectTransform::ParentRect() const {
  // Without a RectTransform parent the rectangle is empty, so the anchors add nothing and the size
  // is sizeDelta alone.
  const auto* p = dynamic_cast<const RectTransform*>(parent());
  return p ? p->rect() : Rect{};
}

Vector2 RectTransform::AnchorReference(const Rect& parent) const {
  // With a parent running from x = -100 to 100, anchors at 0 and 0.5 and a pivot of 0.5 give the
  // fraction 0.25, so the reference point is at -50.
  Vector2 fraction = anchorMin_ + Scale(anchorMax_ - anchorMin_, pivot_);
  return parent.position() + Scale(parent.size(), fraction);
}

Rect RectTransform::rect() const {
  Vector2 size;
  if (const Canvas* c = DrivingCanvas(*this)) {
    size = c->canvasSize();
  } else {
    size = Scale(ParentRect().size(), anchorMax_ - anchorMin_) + sizeDelta_;
  }
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vector2 RectTransform::anchoredPosition() const {
  Vector3 lp = localPosition();
  // Nobody has moved the element since the last write, so the stored offset holds. Deriving it
  // from localPosition would go wrong after a parent resize, because that position still belongs
  // to the old parent rectangle.
  if (lp == written_) return anchoredPosition_;
  return Vector2{lp.x, lp.y} - AnchorReference(ParentRect());
}

void RectTransform::SyncSelf() {
  if (const Canvas* c = DrivingCanvas(*this)) {
    c->PlaceOnScreen(*this);
    // Recorded so that the canvas's own placement is not taken for an outside move later.
    written_ = localPosition();
    return;
  }
  // Has to run before written_ is replaced, since anchoredPosition() compares against the old
  // value.
  anchoredPosition_ = anchoredPosition();
  Vector2 p = AnchorReference(ParentRect()) + anchoredPosition_;
  written_ = {p.x, p.y, localPosition().z};
  SetLocalPosition(written_);
}

void RectTransform::SyncLocalPosition() {
  if (auto* p = dynamic_cast<RectTransform*>(parent())) p->SyncLocalPosition();
  SyncSelf();
}

template <class Fn>
void RectTransform::Change(Fn&& fn) {
  // Settles the offset while the old anchors still apply; after fn() the same localPosition would
  // translate to a different one. Setting written_ to the current position then makes SyncSelf
  // keep whatever fn() stored instead of deriving the offset again.
  anchoredPosition_ = anchoredPosition();
  written_ = localPosition();
  fn();
  SyncSelf();
}

void RectTransform::SetAnchorMin(Vector2 v) {
  Change([&] { anchorMin_ = v; });
}
void RectTransform::SetAnchorMax(Vector2 v) {
  Change([&] { anchorMax_ = v; });
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  Change([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}
void RectTransform::SetPivot(Vector2 v) {
  Change([&] { pivot_ = v; });
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
  Change([&] { anchoredPosition_ = v; });
}
void RectTransform::SetSizeDelta(Vector2 v) {
  Change([&] { sizeDelta_ = v; });
}

Vector2 RectTransform::offsetMin() const {
  return anchoredPosition() - Scale(sizeDelta_, pivot_);
}

Vector2 RectTransform::offsetMax() const {
  return anchoredPosition() + Scale(sizeDelta_, Vector2::one() - pivot_);
}

void RectTransform::SetOffsetMin(Vector2 v) {
  Vector2 shift = v - offsetMin();
  Change([&] {
    // Moving the left edge by 20 at pivot 0.5 takes 20 off the size and moves the pivot by 10, so
    // the right edge stays put.
    sizeDelta_ -= shift;
    anchoredPosition_ += Scale(shift, Vector2::one() - pivot_);
  });
}

void RectTransform::SetOffsetMax(Vector2 v) {
  Vector2 shift = v - offsetMax();
  Change([&] {
    sizeDelta_ += shift;
    anchoredPosition_ += Scale(shift, pivot_);
  });
}

std::array<Vector3, 4> RectTransform::GetWorldCorners() const {
  // Geometry reads bring localPosition up to date; the anchor fields themselves do not change.
  const_cast<RectTransform*>(this)->SyncLocalPosition();
  Rect r = rect();
  return {TransformPoint({r.x, r.y, 0}), TransformPoint({r.x, r.yMax(), 0}),
          TransformPoint({r.xMax(), r.yMax(), 0}), TransformPoint({r.xMax(), r.y, 0})};
}

Rect RectTransform::worldRect() const {
  auto corners = GetWorldCorners();
  Vector2 lo{corners[0].x, corners[0].y};
  Vector2 hi = lo;
  for (const Vector3& c : corners) {
    lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
    hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
  }
  return Rect::MinMax(lo, hi);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  // Anchors 0 to 1 in a parent 200 wide span 200, so a size of 150 is stored as a sizeDelta of
  // -50.
  float span = Get(ParentRect().size(), axis) * (Get(anchorMax_, axis) - Get(anchorMin_, axis));
  Change([&] { At(sizeDelta_, axis) = size - span; });
}

void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
  Axis axis = edge == Edge::Top || edge == Edge::Bottom ? Axis::Vertical : Axis::Horizontal;
  bool fromEnd = edge == Edge::Top || edge == Edge::Right;
  float anchor = fromEnd ? 1.0f : 0.0f;
  Change([&] {
    At(anchorMin_, axis) = anchor;
    At(anchorMax_, axis) = anchor;
    At(sizeDelta_, axis) = size;
    float p = Get(pivot_, axis);
    // The offset is measured to the pivot: inset 10, size 100 and pivot 0.5 give 60 from the left
    // edge or -60 from the right.
    At(anchoredPosition_, axis) = fromEnd ? -inset - size * (1 - p) : inset + size * p;
  });
}

void RectTransform::SetInsetFromParentEdge(Edge edge, float inset) {
  Axis axis = edge == Edge::Top || edge == Edge::Bottom ? Axis::Vertical : Axis::Horizontal;
  // The length is read before the anchors collapse onto the edge, so a stretched element keeps the
  // size it had.
  SetInsetAndSizeFromParentEdge(edge, inset, Get(rect().size(), axis));
}

}  // namespace engine::ui
