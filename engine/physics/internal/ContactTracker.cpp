/*
 * Turns Bullet's contact manifolds into enter and exit callbacks for pairs of colliders. Update
 * gathers the touching points, sorts them by pair key and compares them with pairs_, the pairs of
 * the step before. New pairs become enter events and vanished ones exit events, which pass through
 * queue_ to Deliver, Dispatch and Send. Callbacks run game code that may remove colliders, so
 * pairs_ and queue_ can change while Deliver is at work.
 */
#include "engine/physics/internal/ContactTracker.h"

#include <algorithm>
#include <exception>
#include <tuple>
#include <utility>

#include "engine/log/Debug.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/BulletAccess.h"
#include "engine/physics/internal/BulletMath.h"
#include "engine/physics/internal/Simulation.h"

namespace engine::physics {
namespace {

bool Dynamic(const Collider& c) {
  const Rigidbody* rb = c.attachedRigidbody();
  return rb && !rb->isKinematic();
}

// By the time contacts are read, the step has already changed the bodies' velocities, so the saved
// ones are used. A collider without a body counts as still.
Vector3 PreStepVelocity(const Collider& c) {
  const ColliderState* s = Simulation::StateOf(c);
  return s && s->body ? s->body->preStepVelocity : Vector3{};
}

// The same contact seen from the other side: directions change sign and the two colliders of each
// point swap places.
Collision Mirror(const Collision& c, Collider& other) {
  std::vector<ContactPoint> contacts;
  contacts.reserve(c.contacts().size());
  for (const ContactPoint& p : c.contacts()) {
    contacts.push_back({p.point, -p.normal, p.separation, p.otherCollider, p.thisCollider});
  }
  return Collision(other, -c.relativeVelocity(), -c.impulse(), std::move(contacts));
}

template <class Fn>
void Send(const std::array<Ref<GameObject>, 2>& recipients, Fn&& call) {
  for (const Ref<GameObject>& target : recipients) {
    if (!target) continue;
    // Collected up front because a callback may add or remove components, which would upset a loop
    // over the live list.
    std::vector<Ref<Behaviour>> behaviours;
    for (const auto& c : target->components()) {
      if (auto* b = dynamic_cast<Behaviour*>(c.get())) behaviours.emplace_back(*b);
    }
    for (Ref<Behaviour>& b : behaviours) {
      // Checked just before the call, since an earlier callback may have destroyed or disabled
      // this one.
      if (!b || !b->isActiveAndEnabled()) continue;
      // One failing callback must not stop the rest. An exception escaping from here would also
      // leave delivering_ set and block later deliveries.
      try {
        call(*b);
      } catch (const std::exception& e) {
        Debug::LogException(e);
      } catch (...) {
        Debug::LogError("unknown exception in a contact callback");
      }
    }
  }
}

}  // namespace

ContactTracker::Recipients ContactTracker::RecipientsOf(const Collider& collider) {
  GameObject& own = collider.gameObject();
  Rigidbody* rb = collider.attachedRigidbody();
  // The second recipient stays null when the collider sits on the body's own object, so that
  // object is not told twice.
  return {Ref<GameObject>(own),
          rb && &rb->gameObject() != &own ? Ref<GameObject>(rb->gameObject()) : nullptr};
}

void ContactTracker::Update(btDispatcher& dispatcher) {
  touches_.clear();
  for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(m);
    for (int p = 0; p < manifold->getNumContacts(); ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      Collider* first = ColliderOf(*manifold->getBody0(), point.m_index0);
      Collider* second = ColliderOf(*manifold->getBody1(), point.m_index1);
      if (!first || !second) continue;
      bool trigger = first->isTrigger() || second->isTrigger();
      // Solid pairs count only if at least one side is dynamic; trigger pairs count regardless.
      if (!trigger && !Dynamic(*first) && !Dynamic(*second)) continue;
      // Ordering by id gives a pair the same key whichever way Bullet lists it. Ids 9 and 4 become
      // 4 and 9 with `flipped` set, which later turns the normal round.
      bool flipped = second->GetInstanceID() < first->GetInstanceID();
      if (flipped) std::swap(first, second);
      touches_.push_back(
          {{first->GetInstanceID(), second->GetInstanceID(), trigger}, m, p, first, second, flipped});
    }
  }
  std::sort(touches_.begin(), touches_.end(), [](const Touch& x, const Touch& y) {
    return std::tie(x.key, x.manifold, x.point) < std::tie(y.key, y.manifold, y.point);
  });

  // Walk this step's pairs and the last step's together, both sorted by key.
  next_.clear();
  std::vector<Event> exits, enters;
  auto ended = [&](const Pair& gone) {
    if (gone.announced) exits.push_back(MakeEvent(gone, false));
  };
  auto old = pairs_.begin();
  for (auto t = touches_.begin(); t != touches_.end();) {
    // From t up to `last` are the points of one pair, adjacent thanks to the sort.
    auto last = std::find_if(t, touches_.end(), [&](const Touch& x) { return x.key != t->key; });
    Pair pair{t->key, t->a, t->b, false};
    // If the last step had 1-2 and 1-5 and this one has 1-3 and 1-5, then 1-2 ends, 1-3 enters and
    // 1-5 carries over.
    for (; old != pairs_.end() && old->key < pair.key; ++old) ended(*old);
    if (old != pairs_.end() && old->key == pair.key) {
      // Carried over because an exit is sent only for a pair whose enter was delivered.
      pair.announced = old->announced;
      ++old;
    } else {
      Event enter = MakeEvent(pair, true);
      if (!pair.key.trigger) {
        // Contact details are copied now, as the manifolds may have changed by the time the event
        // is delivered.
        enter.forA = MakeCollision(dispatcher, t, last);
        enter.forB = Mirror(*enter.forA, *pair.a);
      }
      enters.push_back(std::move(enter));
    }
    next_.push_back(pair);
    t = last;
  }
  for (; old != pairs_.end(); ++old) ended(*old);
  // Must come before Deliver, which looks up new pairs in pairs_.
  pairs_.swap(next_);

  for (Event& e : exits) queue_.push_back(std::move(e));
  for (Event& e : enters) queue_.push_back(std::move(e));
  Deliver();
}

ContactTracker::Event ContactTracker::MakeEvent(const Pair& pair, bool enter) {
  Event e{pair.key, enter, pair.a, pair.b, RecipientsOf(*pair.a), RecipientsOf(*pair.b), {}, {}};
  if (!enter && !pair.key.trigger) {
    // An exit has no contact left to describe, but Dispatch dereferences both collisions, so empty
    // ones are filled in.
    e.forA.emplace(*pair.b, Vector3{}, Vector3{}, std::vector<ContactPoint>{});
    e.forB.emplace(*pair.a, Vector3{}, Vector3{}, std::vector<ContactPoint>{});
  }
  return e;
}

Collision ContactTracker::MakeCollision(btDispatcher& dispatcher, TouchIt first, TouchIt last) {
  Collider& a = *first->a;
  Collider& b = *first->b;
  std::vector<ContactPoint> contacts;
  Vector3 impulse;
  for (TouchIt t = first; t != last; ++t) {
    const btManifoldPoint& p = dispatcher.getManifoldByIndexInternal(t->manifold)->getContactPoint(t->point);
    // Bullet's normal points from its second body towards its first.
    Vector3 normal = FromBullet(t->flipped ? -p.m_normalWorldOnB : p.m_normalWorldOnB);
    // Halfway between the two surfaces, which may overlap or be slightly apart.
    Vector3 at = FromBullet((p.getPositionWorldOnA() + p.getPositionWorldOnB()) * 0.5f);
    contacts.push_back({at, normal, p.getDistance(), &a, &b});
    // Only the push along the normal is summed, not friction: 2 and 3 along (0, 1, 0) give (0, 5,
    // 0).
    impulse += normal * p.getAppliedImpulse();
  }
  // The velocity of b as seen from a: if a falls at (0, -5, 0) onto a static b, the result is (0,
  // 5, 0).
  return Collision(b, PreStepVelocity(b) - PreStepVelocity(a), impulse, std::move(contacts));
}

// Ends the collider's pairs but leaves their exits in the queue for Deliver. Erasing a pair also
// cancels an enter still waiting, since Find no longer sees it.
void ContactTracker::Leave(const Collider& collider) {
  for (auto it = pairs_.begin(); it != pairs_.end();) {
    if (it->a != &collider && it->b != &collider) {
      ++it;
      continue;
    }
    if (it->announced) queue_.push_back(MakeEvent(*it, false));
    it = pairs_.erase(it);
  }
}

// Unlike Leave, this sends no exits. Queued events go too, because they still point at the
// collider.
void ContactTracker::Forget(const Collider& collider) {
  std::erase_if(pairs_, [&](const Pair& p) { return p.a == &collider || p.b == &collider; });
  std::erase_if(queue_, [&](const Event& e) { return e.a == &collider || e.b == &collider; });
}

void ContactTracker::Clear() {
  pairs_.clear();
  queue_.clear();
}

ContactTracker::Pair* ContactTracker::Find(const Key& key) {
  // Binary search works because pairs_ is built in key order and erasing keeps that order.
  auto it = std::lower_bound(pairs_.begin(), pairs_.end(), key,
                             [](const Pair& p, const Key& k) { return p.key < k; });
  return it != pairs_.end() && it->key == key ? &*it : nullptr;
}

void ContactTracker::Deliver() {
  // A call made from inside a callback returns here; the outer loop picks up whatever was queued
  // meanwhile.
  if (delivering_) return;
  delivering_ = true;
  while (!queue_.empty()) {
    // Taken off the queue before dispatch, because callbacks can add to or erase from it.
    Event event = std::move(queue_.front());
    queue_.pop_front();
    if (event.enter) {
      // A pair whose collider left before its enter was delivered is never announced.
      Pair* pair = Find(event.key);
      if (!pair) continue;
      // Set before the callbacks run, so a collider that leaves during its own enter still gets an
      // exit.
      pair->announced = true;
    }
    Dispatch(event);
  }
  delivering_ = false;
}

void ContactTracker::Dispatch(const Event& e) {
  if (e.key.trigger) {
    auto tell = [&](const Recipients& to, Collider& other) {
      Send(to, [&](Behaviour& b) { e.enter ? b.OnTriggerEnter(other) : b.OnTriggerExit(other); });
    };
    // Each side is told about the other's collider.
    tell(e.toA, *e.b);
    tell(e.toB, *e.a);
    return;
  }
  auto tell = [&](const Recipients& to, const Collision& c) {
    Send(to, [&](Behaviour& b) { e.enter ? b.OnCollisionEnter(c) : b.OnCollisionExit(c); });
  };
  tell(e.toA, *e.forA);
  tell(e.toB, *e.forB);
}

}  // namespace engine::physics
