#include "engine/object/Object.h"

#include <vector>

namespace engine {
namespace {

// Slots are reused with a new generation, like Box2D's ids: a stale handle never finds a newer object.
struct Registry {
  struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
  };
  std::vector<Slot> slots;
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
  ++r.slots[slot_].generation;
  r.free.push_back(slot_);
}

namespace detail {
Object* LookupObject(std::uint32_t slot, std::uint32_t generation) {
  Registry& r = registry();
  if (slot >= r.slots.size() || r.slots[slot].generation != generation) return nullptr;
  return r.slots[slot].object;
}
}  // namespace detail

}  // namespace engine
