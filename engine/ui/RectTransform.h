// The transform of an interface element: a rectangle placed by anchors in its parent's rectangle.
//
// anchorMin/anchorMax are fractions of the parent rectangle; sizeDelta is the size beyond the anchors'
// span; anchoredPosition is the pivot's offset from the anchor reference point (the point between the
// anchors at the pivot's fraction). Under a root Canvas the world is in screen pixels (origin lower
// left, y up), so Transform::position() of an element is its pivot on screen.
//
// The anchor fields are the source of truth: localPosition is rewritten from them whenever the element's
// geometry is read, and a position set through Transform (a tween, SetParent keeping the world pose) is
// adopted as the new anchoredPosition at that moment. Rotation is honoured by world corners and hit
// tests; draw commands use the axis-aligned bounds.
#pragma once

#include <array>
#include <string>

#include "engine/math/Vector.h"
#include "engine/object/Transform.h"
#include "engine/ui/Rect.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

enum class Axis { Horizontal = 0, Vertical = 1 };
enum class Edge { Left, Right, Top, Bottom };

class RectTransform : public Transform {
 public:
  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 anchoredPosition() const;
  Vector2 sizeDelta() const { return sizeDelta_; }
  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  void SetSizeDelta(Vector2 v);

  /// Lower-left corner relative to the anchors' lower-left corner; setting it keeps offsetMax.
  Vector2 offsetMin() const;
  /// Upper-right corner relative to the anchors' upper-right corner; setting it keeps offsetMin.
  Vector2 offsetMax() const;
  void SetOffsetMin(Vector2 v);
  void SetOffsetMax(Vector2 v);

  /// The rectangle in local units, relative to the pivot.
  Rect rect() const;
  /// Lower-left, upper-left, upper-right, lower-right corners in world units (screen pixels under a
  /// root canvas).
  std::array<Vector3, 4> GetWorldCorners() const;
  /// Axis-aligned bounds of the world corners.
  Rect worldRect() const;

  /// Makes the rectangle `size` long along `axis`, keeping the anchors.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  /// Anchors to `edge` of the parent and places the rectangle `inset` from it with `size` along that axis.
  void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
  /// The same, keeping the current size along that axis.
  void SetInsetFromParentEdge(Edge edge, float inset);

  /// Rewrites localPosition (this element and its ancestors) from the anchors; geometry reads do it.
  void SyncLocalPosition();

 private:
  Rect ParentRect() const;
  Vector2 AnchorReference(const Rect& parent) const;
  /// Adopts a localPosition set through Transform, then writes localPosition from the anchor fields.
  void SyncSelf();
  template <class Fn>
  void Change(Fn&& fn);

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100, 100};
  Vector3 written_;  // the localPosition this class wrote last
};

/// Creates a game object whose transform is a RectTransform.
GameObject& CreateUiObject(std::string name, Transform* parent = nullptr);

}  // namespace engine::ui
