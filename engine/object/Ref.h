// Ref<T>: a non-owning, generation-checked handle to an Object. It reads as null once the object is
// destroyed and never dangles; hold Refs, not raw pointers, across frames. Main thread only.
#pragma once

#include <cassert>
#include <concepts>
#include <cstdint>
#include <type_traits>

#include "engine/object/Object.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}            // NOLINT: implicit by design
  Ref(T& object) : Ref(&object) {}  // NOLINT: implicit by design
  Ref(T* object) {                  // NOLINT: implicit by design
    if (object != nullptr && !static_cast<const Object*>(object)->destroyed()) {
      slot_ = object->slotIndex();
      generation_ = object->slotGeneration();
    }
  }
  template <class U>
  requires std::derived_from<U, T> Ref(const Ref<U>& other)
      : Ref(other.get()) {}  // NOLINT: implicit by design

  /// The object, or nullptr once it is destroyed.
  T* get() const {
    if (generation_ == 0) return nullptr;
    return static_cast<T*>(detail::LookupObject(slot_, generation_));
  }
  /// Dereferencing a null Ref is a logic error (test it first): debug builds stop right here.
  T* operator->() const { return Checked(); }
  T& operator*() const { return *Checked(); }
  explicit operator bool() const { return get() != nullptr; }

  void reset() { *this = Ref(); }
  /// Same object (both null counts as the same).
  template <class U>
  bool operator==(const Ref<U>& o) const {
    return static_cast<const Object*>(get()) == static_cast<const Object*>(o.get());
  }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

 private:
  T* Checked() const {
    T* object = get();
    assert(object && "Ref dereferenced while null: its object was destroyed or never set");
    return object;
  }

  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;  // 0: never pointed at anything
};

template <class T>
Ref(T&) -> Ref<T>;
template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
