/*
 * Keeps a Bullet world in step with the GameObjects: Sync carries outside changes of Transforms
 * and layers into Bullet, the world steps, WriteBack copies the moved bodies out, and the contact
 * tracker then delivers its events. A solid collider below a Rigidbody becomes part of that body's
 * shape, while triggers and static colliders get an object of their own. Attach and Detach make
 * and undo that choice, and RebuildBody derives shape, mass and centre again from the attached
 * solids. The stamps and poses noted by Teleport and WriteBack let SyncBody tell an outside move
 * from the simulation's own.
 */
#include "engine/physics/internal/Simulation.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletMath.h"

namespace engine::physics {
namespace {

int LayerOf(const GameObject& go) {
  return LayerFilter::Clamp(go.layer);
}

std::vector<int> AncestryOf(const GameObject& go) {
  std::vector<int> ids;
  for (const GameObject* p = go.parentObject(); p; p = p->parentObject()) ids.push_back(p->GetInstanceID());
  return ids;
}

// Compares parent ids from the nearest upwards without building a second list. A chain that has
// become shorter or longer counts as changed, even when the shared part is equal.
bool SameAncestry(const GameObject& go, const std::vector<int>& ids) {
  std::size_t i = 0;
  for (const GameObject* p = go.parentObject(); p; p = p->parentObject(), ++i) {
    if (i == ids.size() || ids[i] != p->GetInstanceID()) return false;
  }
  return i == ids.size();
}

/// The nearest simulated Rigidbody on the collider's object or an ancestor.
BodyState* NearestBody(const Collider& collider) {
  for (const GameObject* g = &collider.gameObject(); g; g = g->parentObject()) {
    for (const auto& c : g->components()) {
      auto* rb = dynamic_cast<const Rigidbody*>(c.get());
      if (BodyState* state = rb ? Simulation::StateOf(*rb) : nullptr) return state;
    }
  }
  return nullptr;
}

Vector3 Abs(Vector3 v) {
  return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)};
}

/// Bullet's damping d slows a body by (1 - d)^dt a step; drag asks for 1 / (1 + drag·dt).
btScalar Damping(float drag, float dt) {
  if (drag <= 0 || dt <= 0) return 0;
  // With drag 1 and dt 0.02 this is 1 - 1.02^-50, about 0.63; Bullet then scales the velocity by
  // 0.37^0.02, about 0.98, which is 1 / 1.02.
  return 1 - std::pow(1 + dt * drag, -1 / dt);
}

// Removes in constant time by moving the last entry into the gap and correcting its index. The
// item is destroyed here, so callers must not touch it afterwards, and the order of the list is
// not kept.
template <class T>
void Unlist(std::vector<std::unique_ptr<T>>& list, T& item) {
  std::size_t i = item.index;
  std::swap(list[i], list.back());
  list[i]->index = i;
  list.pop_back();
}

}  // namespace

ColliderState::ColliderState(Simulation& s, Collider& c) : sim(s), collider(c), transform(c.transform()) {}

Simulation::Simulation() : dispatcher_(&config_), world_(&dispatcher_, &broadphase_, &solver_, &config_) {
  world_.setGravity(btVector3(0, -9.81f, 0));
  world_.getPairCache()->setOverlapFilterCallback(&filter_);
  // Static objects move only through Sync, which refreshes their bounds itself.
  world_.setForceUpdateAllAabbs(false);
}

// Objects leave the world while it and they still exist, and the state pointers are cleared so
// that components outliving the simulation do not point at freed states.
Simulation::~Simulation() {
  contacts_.Clear();
  for (auto& s : colliders_) {
    if (s->object) world_.removeCollisionObject(s->object.get());
    s->collider.state_ = nullptr;
  }
  for (auto& b : bodies_) {
    world_.removeRigidBody(b->body.get());
    b->rigidbody.state_ = nullptr;
  }
}

Simulation& Simulation::Of(PhysicsWorld& world) {
  return *world.sim_;
}

BodyState* Simulation::StateOf(const Rigidbody& rigidbody) {
  return rigidbody.state_;
}

ColliderState* Simulation::StateOf(const Collider& collider) {
  return collider.state_;
}

void Simulation::SetLayersCollide(int a, int b, bool collide) {
  filter_.SetCollides(a, b, collide);
  a = LayerFilter::Clamp(a);
  b = LayerFilter::Clamp(b);
  auto affected = [&](const Owner& o) { return o.layer == a || o.layer == b; };
  for (auto& body : bodies_) {
    // Bullet consults the filter only when a pair forms, so the objects on either layer are taken
    // out and added again to drop old pairs and find new ones.
    if (affected(body->owner)) Refilter(*body->body);
  }
  for (auto& s : colliders_) {
    if (s->object && affected(s->owner)) Refilter(*s->object);
  }
}

void Simulation::SetGravity(Vector3 gravity) {
  world_.setGravity(ToBullet(gravity));
  // Bullet only updates awake bodies.
  for (auto& b : bodies_) ApplyMotion(*b);
}

// --- Bodies -------------------------------------------------------------------------------------

void Simulation::AddBody(Rigidbody& rb) {
  if (rb.state_) return;
  auto owned = std::make_unique<BodyState>(*this, rb);
  BodyState& b = *owned;
  b.index = bodies_.size();
  bodies_.push_back(std::move(owned));
  b.body =
      std::make_unique<btRigidBody>(btRigidBody::btRigidBodyConstructionInfo(rb.mass_, nullptr, &b.empty));
  b.owner.body = &b;
  b.owner.layer = LayerOf(rb.gameObject());
  b.owner.Bind(*b.body);
  // Must be set before the loop below: NearestBody recognises a simulated body by this pointer.
  rb.state_ = &b;
  RebuildBody(b);
  b.body->setLinearVelocity(ToBullet(rb.velocity_));
  b.body->setAngularVelocity(ToBullet(rb.angularVelocity_));
  // Colliders below that now have this body as their nearest.
  for (Collider* c : rb.gameObject().GetComponentsInChildren<Collider>(true)) {
    // A collider with a nearer Rigidbody of its own keeps it; only those whose nearest body has
    // really changed are moved over.
    if (ColliderState* s = c->state_; s && NearestBody(*c) != s->body) Reattach(*s);
  }
}

void Simulation::RemoveBody(Rigidbody& rb) {
  BodyState* b = rb.state_;
  if (!b) return;
  rb.velocity_ = FromBullet(b->body->getLinearVelocity());
  rb.angularVelocity_ = FromBullet(b->body->getAngularVelocity());
  RemoveObject(*b->body);
  // The colliders are copied out and the body's lists emptied before detaching, so that Detach
  // finds nothing to erase and does not rebuild the departing body, which would put it back into
  // the world. They are attached again only once state_ is null, so that NearestBody passes over
  // this body and looks further up.
  std::vector<ColliderState*> orphans;
  for (Collider* c : b->solids) orphans.push_back(c->state_);
  for (Collider* c : b->triggers) orphans.push_back(c->state_);
  b->solids.clear();
  b->triggers.clear();
  for (ColliderState* s : orphans) Detach(*s);
  rb.state_ = nullptr;
  Unlist(bodies_, *b);
  for (ColliderState* s : orphans) Attach(*s);
}

// Averages the centres of the solids' bounding boxes, weighted by box volume: volume 1 at x = 0
// and volume 3 at x = 4 give x = 3. A single solid returns its centre without the multiplication
// and division, whose rounding could defeat the exact comparison in RebuildBody. Without solids
// the result is the object's origin.
Vector3 Simulation::AutoCenterOfMass(const BodyState& b) {
  auto centreOf = [](const ColliderState& s, btScalar* volume) {
    btVector3 min, max;
    s.shape->bullet().getAabb(btTransform::getIdentity(), min, max);
    btVector3 extent = max - min;
    if (volume) *volume = extent.x() * extent.y() * extent.z();
    return s.position + s.rotation * FromBullet((min + max) * 0.5f);
  };
  if (b.solids.size() == 1) return centreOf(*b.solids.front()->state_, nullptr);
  Vector3 sum;
  float total = 0;
  for (const Collider* c : b.solids) {
    btScalar volume = 0;
    Vector3 centre = centreOf(*c->state_, &volume);
    sum += centre * volume;
    total += volume;
  }
  return total > 0 ? sum / total : Vector3{};
}

void Simulation::RebuildBody(BodyState& b) {
  Rigidbody& rb = b.rigidbody;
  btRigidBody& body = *b.body;
  if (body.isInWorld()) RemoveObject(body);

  b.centerOfMass = rb.centerOfMass_.value_or(AutoCenterOfMass(b));
  btCollisionShape* shape = &b.empty;
  std::unique_ptr<btCompoundShape> compound;
  const ColliderState* single = b.solids.size() == 1 ? b.solids.front()->state_ : nullptr;
  // Bullet turns a body about its shape's origin, which must therefore be the centre of mass. A
  // lone solid already centred there and unrotated can be used directly; otherwise a compound
  // shifts the children, so a solid at y = 1 with the centre at y = 0.25 is placed at y = 0.75.
  if (single && single->position == b.centerOfMass && single->rotation == Quaternion::identity()) {
    shape = &single->shape->bullet();
  } else if (!b.solids.empty()) {
    compound = std::make_unique<btCompoundShape>();
    for (const Collider* c : b.solids) {
      const ColliderState& s = *c->state_;
      compound->addChildShape(ToBullet(s.position - b.centerOfMass, s.rotation), &s.shape->bullet());
    }
    shape = compound.get();
  }
  // The new shape is set before the old compound is freed on the next line, so the body does not
  // point at a destroyed shape.
  body.setCollisionShape(shape);
  b.compound = std::move(compound);

  int flags = body.getCollisionFlags() &
              ~(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_KINEMATIC_OBJECT);
  if (rb.kinematic_) {
    // setMassProps marks a body of mass 0 as static, so the flags are written after it, from the
    // copy taken above.
    body.setMassProps(0, btVector3(0, 0, 0));
    body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
    body.forceActivationState(DISABLE_DEACTIVATION);
  } else {
    // A body without solid colliders still falls; give it the inertia of a half-metre ball.
    btVector3 inertia = btVector3(1, 1, 1) * (0.1f * rb.mass_);
    if (shape != &b.empty) shape->calculateLocalInertia(rb.mass_, inertia);
    body.setMassProps(rb.mass_, inertia);
    body.setCollisionFlags(flags);
    // Undoes what the kinematic branch set, so that a body made dynamic again can fall asleep.
    if (body.getActivationState() == DISABLE_DEACTIVATION) body.forceActivationState(ACTIVE_TAG);
  }
  body.updateInertiaTensor();
  Transform& t = rb.transform();
  Teleport(b, t.position(), t.rotation());
  AddObject(body, b.owner);
  // Comes after AddObject because adding a dynamic body can give it the world's gravity; the
  // Rigidbody's own setting has to be applied last.
  ApplyMotion(b);
  FollowBody(b);
}

void Simulation::ApplyMotion(BodyState& b) {
  const Rigidbody& rb = b.rigidbody;
  btRigidBody& body = *b.body;
  bool gravity = rb.useGravity_ && !rb.kinematic_;
  // The flag keeps Bullet from giving this body the world's gravity later; the gravity it already
  // has is replaced separately below.
  body.setFlags(gravity ? body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY
                        : body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
  body.setGravity(gravity ? world_.getGravity() : btVector3(0, 0, 0));
  body.setDamping(Damping(rb.drag_, dampingStep_), Damping(rb.angularDrag_, dampingStep_));
  auto free = [&](RigidbodyConstraints axis) { return HasConstraint(rb.constraints_, axis) ? 0.0f : 1.0f; };
  using C = RigidbodyConstraints;
  body.setLinearFactor(
      btVector3(free(C::FreezePositionX), free(C::FreezePositionY), free(C::FreezePositionZ)));
  body.setAngularFactor(
      btVector3(free(C::FreezeRotationX), free(C::FreezeRotationY), free(C::FreezeRotationZ)));
}

// --- Colliders ----------------------------------------------------------------------------------

void Simulation::AddCollider(Collider& c) {
  if (c.state_) return;
  auto owned = std::make_unique<ColliderState>(*this, c);
  ColliderState& s = *owned;
  s.index = colliders_.size();
  colliders_.push_back(std::move(owned));
  // Set before Attach, because RebuildBody reaches the state of each solid through its collider's
  // pointer.
  c.state_ = &s;
  Attach(s);
}

void Simulation::RemoveCollider(Collider& c, bool announce) {
  ColliderState* s = c.state_;
  if (!s) return;
  if (announce) {
    // The exits are queued while the collider is still attached, but delivered only at the end of
    // this method, when its state is gone and the lists are consistent again, because a callback
    // may add or remove physics objects.
    contacts_.Leave(c);
  } else {
    contacts_.Forget(c);
  }
  Detach(*s);
  c.state_ = nullptr;
  Unlist(colliders_, *s);
  if (announce) contacts_.Deliver();
}

void Simulation::Reattach(ColliderState& s) {
  Detach(s);
  Attach(s);
}

std::pair<Vector3, Quaternion> Simulation::Placement(const ColliderState& s) {
  const Collider& c = s.collider;
  if (!s.body) return {c.transform().TransformPoint(c.center()), c.transform().rotation()};
  // Compose the local transforms up to the body's object, so that the result does not depend on
  // where the body is (no rounding from going through world space).
  const Transform& bodyTransform = s.body->rigidbody.transform();
  Vector3 p = c.center();
  Quaternion q;
  for (const Transform* t = &c.transform(); t && t != &bodyTransform; t = t->parent()) {
    // Each level applies scale, then rotation, then position. A centre at x = 1 under local scale
    // 2 and local position x = 3 becomes x = 5.
    p = t->localPosition() + t->localRotation() * Vector3::Scale(t->localScale(), p);
    q = t->localRotation() * q;
  }
  // A Bullet body carries only position and rotation, so the scale of its object is multiplied
  // into the offset here.
  return {Vector3::Scale(bodyTransform.lossyScale(), p), q};
}

void Simulation::Attach(ColliderState& s) {
  Collider& c = s.collider;
  s.body = NearestBody(c);
  s.ancestry = AncestryOf(c.gameObject());
  s.scale = c.transform().lossyScale();
  s.shape = c.CreateShape(Abs(s.scale), s.body != nullptr);
  std::tie(s.position, s.rotation) = Placement(s);
  s.stamp = s.transform.worldStamp();
  // A collider without a shape stays listed with no Bullet object; a later change of scale or
  // ancestry brings it back here through Reattach.
  if (!s.shape) return;
  if (s.body && !c.isTrigger()) {
    s.body->solids.push_back(&c);
    RebuildBody(*s.body);
    return;
  }
  s.object = std::make_unique<btCollisionObject>();
  s.object->setCollisionShape(&s.shape->bullet());
  s.owner = Owner{s.body, &c, LayerOf(c.gameObject()), c.isTrigger()};
  s.owner.Bind(*s.object);
  int flags = s.body ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (c.isTrigger()) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  s.object->setCollisionFlags(flags);
  if (s.body) {
    // Moved by the layer every step, never by Bullet: it must not fall asleep.
    s.object->forceActivationState(DISABLE_DEACTIVATION);
    s.body->triggers.push_back(&c);
    // Places the trigger before it is added below, so it enters the broadphase where it belongs;
    // without a broadphase handle FollowBody skips its bounds.
    FollowBody(*s.body);
  } else {
    // Static objects sleep, so that resting bodies are not tested against them every step.
    s.object->forceActivationState(ISLAND_SLEEPING);
    s.object->setWorldTransform(ToBullet(s.position, s.rotation));
  }
  AddObject(*s.object, s.owner);
}

void Simulation::Detach(ColliderState& s) {
  BodyState* body = s.body;
  std::unique_ptr<Shape> shape = std::move(s.shape);  // alive until the body's shape stops using it
  if (s.object) {
    RemoveObject(*s.object);
    s.object.reset();
  }
  s.body = nullptr;
  if (!body) return;
  std::erase(body->triggers, &s.collider);
  // Only a solid was part of the body's shape, so only then is a rebuild needed; afterwards the
  // local `shape` can be freed.
  if (std::erase(body->solids, &s.collider) > 0) RebuildBody(*body);
}

// --- Bullet objects -----------------------------------------------------------------------------

void Simulation::AddObject(btCollisionObject& object, const Owner& owner) {
  // Bullet's own groups, so that ray tests with Bullet's callbacks (the vehicle's) can tell them apart.
  int group = owner.trigger ? btBroadphaseProxy::SensorTrigger
              : owner.body  ? btBroadphaseProxy::DefaultFilter
                            : btBroadphaseProxy::StaticFilter;
  // For two objects that both have an Owner, LayerFilter ignores group and mask; they count for
  // pairs with other objects and for ray callbacks that test them.
  int mask = group == btBroadphaseProxy::StaticFilter
                 ? btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter
                 : btBroadphaseProxy::AllFilter;
  if (btRigidBody* body = btRigidBody::upcast(&object)) {
    world_.addRigidBody(body, group, mask);
    body->activate();
  } else {
    world_.addCollisionObject(&object, group, mask);
  }
}

void Simulation::RemoveObject(btCollisionObject& object) {
  // Must come first, since removal frees the manifolds that tell what was touching. Without it a
  // body asleep on the removed object would stay hanging in the air.
  WakeTouching(object);
  if (btRigidBody* body = btRigidBody::upcast(&object)) {
    world_.removeRigidBody(body);
  } else {
    world_.removeCollisionObject(&object);
  }
}

void Simulation::Refilter(btCollisionObject& object) {
  RemoveObject(object);
  AddObject(object, *Owner::Of(object));
}

void Simulation::WakeTouching(const btCollisionObject& object) {
  for (int i = 0; i < dispatcher_.getNumManifolds(); ++i) {
    btPersistentManifold* m = dispatcher_.getManifoldByIndexInternal(i);
    const btCollisionObject* other = m->getBody0() == &object   ? m->getBody1()
                                     : m->getBody1() == &object ? m->getBody0()
                                                                : nullptr;
    // Without the force argument activate() leaves static and kinematic objects alone, so only
    // dynamic neighbours wake.
    if (other) const_cast<btCollisionObject*>(other)->activate();
  }
}

// --- Stepping -----------------------------------------------------------------------------------

void Simulation::Sync() {
  // Colliders first: a solid that moved within its body rebuilds the body before the body syncs.
  for (std::size_t i = 0; i < colliders_.size(); ++i) SyncCollider(*colliders_[i]);
  for (std::size_t i = 0; i < bodies_.size(); ++i) SyncBody(*bodies_[i]);
}

void Simulation::SyncCollider(ColliderState& s) {
  const Collider& c = s.collider;
  // Checked before the stamp, whose early return would otherwise skip it. A solid within a body
  // has no object here and takes the body's layer, handled in SyncBody.
  if (s.object && s.owner.layer != LayerOf(c.gameObject())) {
    s.owner.layer = LayerOf(c.gameObject());
    Refilter(*s.object);
  }
  // Most colliders never move: the stamp spares them the walk up the hierarchy.
  const std::uint64_t stamp = s.transform.worldStamp();
  if (stamp == s.stamp) return;
  s.stamp = stamp;
  // A new ancestor may mean another nearest body, and a new scale needs a new shape, so both go
  // through a full reattach.
  if (!SameAncestry(c.gameObject(), s.ancestry) || s.transform.lossyScale() != s.scale) {
    Reattach(s);
    return;
  }
  auto [position, rotation] = Placement(s);
  // For a collider on a body the placement is relative to that body, so moving both together
  // changes the stamp but ends here without a rebuild.
  if (position == s.position && rotation == s.rotation) return;
  s.position = position;
  s.rotation = rotation;
  if (!s.shape) return;
  if (!s.body) {
    btTransform xf = ToBullet(position, rotation);
    s.object->setWorldTransform(xf);
    s.object->setInterpolationWorldTransform(xf);
    world_.updateSingleAabb(s.object.get());
    WakeTouching(*s.object);
  } else if (!s.object) {
    RebuildBody(*s.body);  // a solid moved within its body
  } else {
    s.body->followPending = true;  // a trigger moved within its body: placed in SyncBody
  }
}

void Simulation::SyncBody(BodyState& b) {
  Rigidbody& rb = b.rigidbody;
  Transform& t = rb.transform();
  if (int layer = LayerOf(rb.gameObject()); layer != b.owner.layer) {
    b.owner.layer = layer;
    Refilter(*b.body);
  }
  bool placed = b.followPending;
  // A requested move wins over a Transform changed since the last step; a part that was not
  // requested is taken from the Transform.
  if (b.movePosition || b.moveRotation) {
    Vector3 p = b.movePosition.value_or(t.position());
    Quaternion q = b.moveRotation.value_or(t.rotation()).normalized();
    b.movePosition.reset();
    b.moveRotation.reset();
    if (rb.kinematic_) {
      // Only the world transform: Bullet derives the velocity that carries what it touches.
      b.body->setWorldTransform(ToBullet(p + q * b.centerOfMass, q));
      // Tells WriteBack to copy the pose to the Transform after the step, which for a kinematic
      // body it does only when this is set.
      b.moved = true;
    } else {
      t.SetPosition(p);
      t.SetRotation(q);
      Teleport(b, t.position(), t.rotation());
    }
    placed = true;
  } else if (const std::uint64_t stamp = t.worldStamp(); stamp != b.writtenStamp) {
    b.writtenStamp = stamp;
    // The stamp may change while the pose does not; teleporting then would wake a sleeping body
    // for nothing.
    if (Vector3 p = t.position(); p != b.writtenPosition || t.rotation() != b.writtenRotation) {
      Teleport(b, p, t.rotation());
      placed = true;
    }
  }
  // Otherwise the triggers are where the last write-back (or rebuild) left them.
  if (placed) FollowBody(b);
}

// Puts the body's origin at the centre of mass: position (0, 2, 0), a half turn about Z and a
// centre at (1, 0, 0) give (-1, 2, 0). Setting the interpolation transform as well keeps Bullet
// from deriving a velocity from the jump.
void Simulation::Teleport(BodyState& b, Vector3 position, Quaternion rotation) {
  btTransform xf = ToBullet(position + rotation * b.centerOfMass, rotation);
  b.body->setWorldTransform(xf);
  b.body->setInterpolationWorldTransform(xf);
  b.writtenPosition = position;
  b.writtenRotation = rotation;
  b.writtenStamp = b.rigidbody.transform().worldStamp();
  if (b.body->isInWorld()) {
    world_.updateSingleAabb(b.body.get());
    b.body->activate();
  }
}

void Simulation::FollowBody(BodyState& b) {
  b.followPending = false;
  if (b.triggers.empty()) return;
  // Shifting back by the centre of mass gives the frame of the Rigidbody's object, in which the
  // trigger placements are stored.
  btTransform frame =
      b.body->getWorldTransform() * btTransform(btQuaternion::getIdentity(), ToBullet(-b.centerOfMass));
  for (const Collider* c : b.triggers) {
    ColliderState& s = *c->state_;
    btTransform xf = frame * ToBullet(s.position, s.rotation);
    s.object->setWorldTransform(xf);
    s.object->setInterpolationWorldTransform(xf);
    if (s.object->getBroadphaseHandle()) world_.updateSingleAabb(s.object.get());
  }
}

void Simulation::WriteBack(BodyState& b) {
  btRigidBody& body = *b.body;
  // A body Bullet put to sleep during the step was not moved by it.
  bool write = b.rigidbody.kinematic_ ? b.moved : body.isActive();
  b.moved = false;
  if (!write) return;
  const btTransform& xf = body.getWorldTransform();
  Quaternion q = FromBullet(xf.getRotation());
  Transform& t = b.rigidbody.transform();
  t.SetPosition(FromBullet(xf.getOrigin()) - q * b.centerOfMass);
  t.SetRotation(q);
  // Read back rather than reused, because going through the parents may round the values; SyncBody
  // compares exactly and would otherwise see a move from outside.
  b.writtenPosition = t.position();
  b.writtenRotation = t.rotation();
  b.writtenStamp = t.worldStamp();
  // Queries between steps see the body where it is now.
  world_.updateSingleAabb(&body);
  FollowBody(b);
}

void Simulation::Step(float dt) {
  // Damping depends on the length of the step, so a new dt means computing it again for the
  // bodies.
  if (dt != dampingStep_) {
    dampingStep_ = dt;
    for (auto& b : bodies_) ApplyMotion(*b);
  }
  Sync();
  for (auto& state : bodies_) {
    BodyState& b = *state;
    btRigidBody& body = *b.body;
    if (b.angularAcceleration != Vector3{}) {
      // The angular factor is 0 on frozen axes, so the acceleration does not turn the body about
      // them. It is cleared after use and counts for one step only.
      body.setAngularVelocity(body.getAngularVelocity() +
                              ToBullet(b.angularAcceleration * dt) * body.getAngularFactor());
      b.angularAcceleration = {};
    }
    // Taken after Sync and before the solver changes it, so it holds the velocity with which the
    // body goes into this step's collisions.
    b.preStepVelocity = FromBullet(body.getLinearVelocity());
  }
  // With 0 substeps Bullet advances once by exactly dt instead of dividing the time into fixed
  // steps.
  world_.stepSimulation(dt, 0);
  for (auto& b : bodies_) WriteBack(*b);
  // Comes last so that callbacks find Transforms already at their new poses.
  contacts_.Update(dispatcher_);
}

}  // namespace engine::physics
