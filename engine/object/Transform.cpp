/*
 * Converts between local and world space and edits the hierarchy. Only local values are
 * authoritative: world setters translate into the parent's space, store the local value and call
 * Touch, and the Keep methods cache world values derived from the parent chain. Re-parenting goes
 * through the world, which owns the move between lists, while this code restores the world pose
 * around it. Sibling order is simply the order of the owning list, either the parent's children or
 * the scene's roots.
 */
#include "engine/object/Transform.h"

#include <algorithm>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Scene.h"
#include "engine/object/World.h"

namespace engine {
namespace {

Vector3 Divide(Vector3 v, Vector3 s) {
  // An axis with zero scale yields 0 instead of infinity: (6, 4, 2) by (2, 0, 1) gives (3, 0, 2).
  auto safe = [](float a, float b) { return b == 0 ? 0.0f : a / b; };
  return {safe(v.x, s.x), safe(v.y, s.y), safe(v.z, s.z)};
}

}  // namespace

Vector3 Transform::KeepPosition() const {
  // Needs a parent and a preceding Kept call, which clears outdated parts and sets the stamp this
  // bit counts for; the same holds for the other two Keep methods.
  pose_.parts |= kPosition;
  return pose_.position = parent_->TransformPoint(localPosition_);
}

void Transform::SetPosition(Vector3 world) {
  const Transform* p = parent();
  localPosition_ = p ? p->InverseTransformPoint(world) : world;
  Touch();
}

Quaternion Transform::KeepRotation() const {
  pose_.parts |= kRotation;
  return pose_.rotation = (parent_->rotation() * localRotation_).normalized();
}

void Transform::SetRotation(Quaternion world) {
  const Transform* p = parent();
  localRotation_ = p ? (Quaternion::Inverse(p->rotation()) * world).normalized() : world.normalized();
  Touch();
}

Vector3 Transform::KeepScale() const {
  pose_.parts |= kScale;
  return pose_.scale = Vector3::Scale(parent_->lossyScale(), localScale_);
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  // Scale first, then rotation, then offset: with scale 2, no rotation and position (1, 0, 0), the
  // point (1, 0, 0) becomes (3, 0, 0).
  Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
  const Transform* p = parent();
  return p ? p->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  const Transform* p = parent();
  Vector3 inParent = p ? p->InverseTransformPoint(world) : world;
  // Undoes TransformPoint in reverse, outermost ancestor first, so offset, rotation and scale come
  // off in that order.
  return Divide(Quaternion::Inverse(localRotation_) * (inParent - localPosition_), localScale_);
}

void Transform::LookAt(Vector3 target, Vector3 worldUp) {
  Vector3 dir = target - position();
  // Closer than about 1e-6 units there is no usable direction, so the rotation stays as it is.
  if (dir.sqrMagnitude() < 1e-12f) return;
  SetRotation(Quaternion::LookRotation(dir, worldUp));
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
  Quaternion q = Quaternion::Euler(eulerDegrees);
  if (relativeTo == Space::Self) {
    // Multiplying on the right turns about the object's own axes; on the left, as below, about the
    // world's.
    SetLocalRotation(localRotation_ * q);
  } else {
    SetRotation(q * rotation());
  }
}

void Transform::Translate(Vector3 offset, Space relativeTo) {
  SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(offset) : offset));
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  if (newParent == parent()) return;
  // A cycle would make every walk up the parent chain endless.
  if (newParent && (newParent == this || newParent->IsChildOf(*this))) {
    Debug::LogError("SetParent: '" + name() + "' cannot become a child of itself or of its descendant");
    return;
  }
  World& world = World::Current();
  // Read before the move, because releasing the object clears its parent and with it the old world
  // pose.
  Vector3 pos = position();
  Quaternion rot = rotation();
  Vector3 scale = lossyScale();
  GameObject& go = gameObject();
  Scene* scene = newParent ? &newParent->gameObject().scene() : &go.scene();
  world.TakeOwnership(world.ReleaseOwnership(go), newParent ? &newParent->gameObject() : nullptr, scene);
  if (worldPositionStays) {
    SetPosition(pos);
    SetRotation(rot);
    SetLocalScale(newParent ? Divide(scale, newParent->lossyScale()) : scale);
  }
  // Comes last, since a parent with another active state can trigger OnEnable or OnDisable, which
  // should see the final pose.
  world.OnActiveInHierarchyMaybeChanged(go);
}

Transform& Transform::root() {
  Transform* t = this;
  while (Transform* p = t->parent()) t = p;
  return *t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t != nullptr; t = t->parent()) {
    if (t == &ancestor) return true;
  }
  return false;
}

int Transform::childCount() const {
  return static_cast<int>(gameObject().children().size());
}

Transform& Transform::GetChild(int index) const {
  return gameObject().children().at(static_cast<std::size_t>(index))->transform();
}

std::vector<std::unique_ptr<GameObject>>& Transform::siblings() const {
  GameObject& go = gameObject();
  return go.parent_ ? go.parent_->children_ : go.scene_->roots_;
}

int Transform::GetSiblingIndex() const {
  auto& list = siblings();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == &gameObject()) return static_cast<int>(i);
  }
  return -1;
}

void Transform::SetSiblingIndex(int index) {
  auto& list = siblings();
  int from = GetSiblingIndex();
  if (from < 0) return;
  int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  auto moving = std::move(list[static_cast<std::size_t>(from)]);
  // The target index counts in the list without the moved item: moving A to 2 in [A, B, C] leaves
  // [B, C], then gives [B, C, A].
  list.erase(list.begin() + from);
  list.insert(list.begin() + to, std::move(moving));
  if (parent_) parent_->childrenStamp_ = ++clock_;
}

void Transform::SetAsLastSibling() {
  SetSiblingIndex(static_cast<int>(siblings().size()) - 1);
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* at = this;
  while (!path.empty()) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty parts are skipped, so "/Car//Model/" equals "Car/Model", and an empty path returns
    // this transform.
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (const auto& child : at->gameObject().children()) {
      if (!child->destroyed() && child->name() == part) {
        next = &child->transform();
        // The first live child of that name is final; a later namesake is not tried if the rest of
        // the path fails.
        break;
      }
    }
    if (!next) return nullptr;
    at = next;
  }
  return const_cast<Transform*>(at);
}

}  // namespace engine
