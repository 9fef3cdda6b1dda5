/*
 * Gives each object an id and a registry slot, and gives the slot up when the object is marked
 * destroyed, at the latest in its destructor.
 */
#include "engine/object/Object.h"

#include <vector>

namespace engine {
namespace {

struct Registry {
  std::vector<detail::ObjectSlot>& slots = detail::objectSlots;
  std::vector<std::uint32_t> free;
  int nextInstanceId = 1;
};

Registry& registry() {
  static Registry r;
  return r;
}

}  // namespace

Object::Object() : instanceId_(registry().nextInstanceId++) {
  Registry& r = registry();
  if (r.free.empty()) {
    slot_ = static_cast<std::uint32_t>(r.slots.size());
    r.slots.push_back({});
  } else {
    slot_ = r.free.back();
    r.free.pop_back();
  }
  r.slots[slot_].object = this;
  generation_ = r.slots[slot_].generation;
}

Object::~Object() {
  MarkDestroyed();
}

void Object::MarkDestroyed() {
  if (destroyed_) return;
  destroyed_ = true;
  Registry& r = registry();
  r.slots[slot_].object = nullptr;
  // A handle made at generation 1 no longer matches 2, even after the slot is reused.
  ++r.slots[slot_].generation;
  r.free.push_back(slot_);
}

}  // namespace engine
