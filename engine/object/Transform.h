// Position, rotation and scale of a GameObject, and its place in the hierarchy. World values are derived
// from the parent chain and kept until a change stamp on the chain moves, so a read of an unchanged chain
// is a walk of its stamps (one load a level) with no quaternion product, and never stale; the same stamps
// tell systems that keep a world pose of their own (the physics) whether it may have moved since they
// last looked.
#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/object/Component.h"

namespace engine {

enum class Space { World, Self };

class Transform : public Component {
 public:
  Transform() = default;

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) {
    localPosition_ = p;
    Touch();
  }
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q) {
    localRotation_ = q.normalized();
    Touch();
  }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) {
    localScale_ = s;
    Touch();
  }
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) {
    localRotation_ = Quaternion::Euler(e);
    Touch();
  }

  Vector3 position() const {
    if (!parent_) return localPosition_;
    return Kept(kPosition) ? pose_.position : KeepPosition();
  }
  void SetPosition(Vector3 world);
  Quaternion rotation() const {
    if (!parent_) return localRotation_;
    return Kept(kRotation) ? pose_.rotation : KeepRotation();
  }
  void SetRotation(Quaternion world);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  /// Product of the scales up the chain (exact without rotated non-uniform parents).
  Vector3 lossyScale() const {
    if (!parent_) return localScale_;
    return Kept(kScale) ? pose_.scale : KeepScale();
  }

  Vector3 forward() const { return rotation() * Vector3::forward(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 right() const { return rotation() * Vector3::right(); }

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 TransformDirection(Vector3 local) const { return rotation() * local; }
  Vector3 InverseTransformDirection(Vector3 world) const { return Quaternion::Inverse(rotation()) * world; }

  /// Turns forward toward `target`, keeping up as close to `worldUp` as possible.
  void LookAt(Vector3 target, Vector3 worldUp = Vector3::up());
  void LookAt(const Transform& target, Vector3 worldUp = Vector3::up()) {
    LookAt(target.position(), worldUp);
  }
  void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
  void Translate(Vector3 offset, Space relativeTo = Space::Self);

  Transform* parent() const { return parent_; }
  /// Re-parents (nullptr: to the root of the object's scene). With `worldPositionStays` the world pose
  /// is kept. Refused (logged) when `parent` is this transform or one of its descendants.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  Transform& root();
  bool IsChildOf(const Transform& ancestor) const;

  int childCount() const;
  Transform& GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  /// Descendant by a '/'-separated path of names ("Car/Model/shadow"), or nullptr.
  Transform* Find(std::string_view path) const;

  /// Grows whenever the world pose or scale may have changed: this transform or an ancestor moved,
  /// turned, was scaled or re-parented. Equal values mean nothing on the chain changed in between.
  std::uint64_t worldStamp() const {
    std::uint64_t stamp = stamp_;
    for (const Transform* p = parent_; p; p = p->parent_) stamp = std::max(stamp, p->stamp_);
    return stamp;
  }
  /// Grows whenever one of the children may have moved, turned or been scaled by its own values, or the
  /// children were added to, removed or reordered: with worldStamp() it tells a reader of the children's
  /// poses (a route's waypoints) whether any changed, without a walk of the children.
  std::uint64_t childrenStamp() const { return childrenStamp_; }

 private:
  friend class World;

  /// Stamps come from one clock for every transform, so the newest on a chain shows any change on it.
  void Touch() {
    stamp_ = ++clock_;
    if (parent_) parent_->childrenStamp_ = stamp_;
  }

  /// The parts of the world pose that may be kept.
  enum Part : std::uint8_t { kPosition = 1, kRotation = 2, kScale = 4 };
  /// Whether `part` was worked out for the chain as it is now; a changed chain forgets every part.
  bool Kept(Part part) const {
    const std::uint64_t stamp = worldStamp();
    if (stamp != pose_.stamp) {
      pose_.stamp = stamp;
      pose_.parts = 0;
    }
    return (pose_.parts & part) != 0;
  }
  /// Work a part out from the chain and keep it (the stamp is set by the `Kept` before).
  Vector3 KeepPosition() const;
  Quaternion KeepRotation() const;
  Vector3 KeepScale() const;

  /// The list that owns this object: its parent's children or its scene's roots.
  std::vector<std::unique_ptr<GameObject>>& siblings() const;

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::one();
  Transform* parent_ = nullptr;  // the parent object's transform, kept by the world with the hierarchy
  static inline std::uint64_t clock_ = 0;  // main thread only, as the hierarchy is
  std::uint64_t stamp_ = ++clock_;
  std::uint64_t childrenStamp_ = stamp_;
  /// The world pose as last worked out for a transform with a parent (main thread only: reads write it).
  struct KeptPose {
    std::uint64_t stamp = 0;  // the worldStamp() the parts were worked out at (0: never, stamps start at 1)
    std::uint8_t parts = 0;   // Part bits of the values below that hold for that stamp
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
  };
  mutable KeptPose pose_;
};

}  // namespace engine
