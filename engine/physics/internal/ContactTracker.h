// Turns what Bullet reports as touching after each step into enter and exit callbacks, and ends the
// pairs of a collider that leaves; events wait in one queue, so callbacks may change anything.
#pragma once

#include <btBulletCollisionCommon.h>

#include <array>
#include <compare>
#include <deque>
#include <optional>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/physics/Collision.h"

namespace engine::physics {

class ContactTracker {
 public:
  ContactTracker() = default;
  ContactTracker(const ContactTracker&) = delete;
  ContactTracker& operator=(const ContactTracker&) = delete;

  /// Diffs the pairs touching after a step against the last step's and delivers exits, then enters.
  void Update(btDispatcher& dispatcher);
  /// Ends the pairs of a collider about to leave the simulation: their exits are queued with the
  /// recipients as they are now, for the next Deliver().
  void Leave(const Collider& collider);
  /// Drops the pairs and queued events of `collider` without telling anyone.
  void Forget(const Collider& collider);
  /// Delivers the queued events. Called during a delivery it returns at once: the running delivery
  /// takes the new events after the current one.
  void Deliver();
  void Clear();

 private:
  struct Key {
    int low;  // instance ids, lower first
    int high;
    bool trigger;
    auto operator<=>(const Key&) const = default;
  };
  struct Pair {
    Key key;
    Collider* a;  // the collider with the lower id
    Collider* b;
    bool announced;  // its enter has been delivered (or is being delivered)
  };
  /// The objects told about one side: the collider's and, when different, its body's.
  using Recipients = std::array<Ref<GameObject>, 2>;
  struct Event {
    Key key;
    bool enter;
    Collider* a;  // valid until the end of the frame: destroyed objects are freed only then
    Collider* b;
    Recipients toA, toB;
    std::optional<Collision> forA, forB;  // collisions only
  };
  /// One touching manifold point, before pairs are formed.
  struct Touch {
    Key key;
    int manifold;
    int point;
    Collider* a;
    Collider* b;
    bool flipped;  // `a` is the manifold's second body
  };

  static Recipients RecipientsOf(const Collider& collider);
  static Event MakeEvent(const Pair& pair, bool enter);
  using TouchIt = std::vector<Touch>::const_iterator;
  /// The collision seen from `a` for the touches [first, last) of one pair.
  static Collision MakeCollision(btDispatcher& dispatcher, TouchIt first, TouchIt last);
  Pair* Find(const Key& key);
  void Dispatch(const Event& event);

  std::vector<Pair> pairs_;  // sorted by key
  std::vector<Pair> next_;
  std::vector<Touch> touches_;
  std::deque<Event> queue_;
  bool delivering_ = false;
};

}  // namespace engine::physics
