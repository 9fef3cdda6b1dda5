// The "current" instance of a class that game code reaches globally (the engine, its world, its clock).
// A member `CurrentInstance<T> current_{this};` makes the owner current for its lifetime and restores the
// previous one when it goes, so a test may nest or recreate engines freely. Main thread only.
#pragma once

namespace engine {

template <class T>
class CurrentInstance {
 public:
  explicit CurrentInstance(T* self) : self_(self), previous_(current_) { current_ = self; }
  ~CurrentInstance() {
    if (current_ == self_) current_ = previous_;
  }
  CurrentInstance(const CurrentInstance&) = delete;
  CurrentInstance& operator=(const CurrentInstance&) = delete;

  static T* get() { return current_; }

 private:
  static inline T* current_ = nullptr;
  T* self_;
  T* previous_;
};

}  // namespace engine
