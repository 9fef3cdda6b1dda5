// Base of everything that lives in a scene (game objects, components, scenes): an instance id and a
// registry slot, so that `Ref<T>` handles can tell whether the object still exists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Object {
 public:
  Object();
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// Unique for the run of the program; never reused.
  int GetInstanceID() const { return instanceId_; }
  virtual const std::string& name() const = 0;

  std::uint32_t slotIndex() const { return slot_; }
  std::uint32_t slotGeneration() const { return generation_; }
  /// True once the object has been destroyed (its handles read null), even while its memory waits
  /// for the end of the frame.
  bool destroyed() const { return destroyed_; }

 private:
  friend class World;
  /// Releases the registry slot: every handle to this object reads null from now on.
  void MarkDestroyed();

  int instanceId_;
  std::uint32_t slot_;
  std::uint32_t generation_;
  bool destroyed_ = false;
};

namespace detail {
/// A registry slot: reused with a new generation, like Box2D's ids, so a stale handle never finds a newer
/// object.
struct ObjectSlot {
  Object* object = nullptr;
  std::uint32_t generation = 1;
};
/// Every object's slot (main thread only). Inline so that handle lookups, the hottest call of a frame,
/// compile to a bounds check and a compare.
inline std::vector<ObjectSlot> objectSlots;

/// The live object in `slot` with `generation`, or nullptr when it was destroyed.
inline Object* LookupObject(std::uint32_t slot, std::uint32_t generation) {
  if (slot >= objectSlots.size()) return nullptr;
  const ObjectSlot& s = objectSlots[slot];
  return s.generation == generation ? s.object : nullptr;
}
}  // namespace detail

}  // namespace engine
