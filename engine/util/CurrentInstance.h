// The "current" instance of a class that game code reaches globally (the engine, its world, its clock).
// A member `CurrentInstance<T> current_{this};` makes the owner current for its lifetime; when it goes,
// the newest one still alive is current again, whatever order they go in, so a test may nest or recreate
// engines freely. Main thread only.
#pragma once

namespace engine {

template <class T>
class CurrentInstance {
 public:
  explicit CurrentInstance(T* self) : self_(self), older_(newest_) {
    if (older_) older_->newer_ = this;
    newest_ = this;
  }
  // Unlinks itself from the chain of live instances, so no pointer to it is left behind.
  ~CurrentInstance() {
    if (older_) older_->newer_ = newer_;
    if (newer_)
      newer_->older_ = older_;
    else
      newest_ = older_;
  }
  CurrentInstance(const CurrentInstance&) = delete;
  CurrentInstance& operator=(const CurrentInstance&) = delete;

  static T* get() { return newest_ ? newest_->self_ : nullptr; }

 private:
  static inline CurrentInstance* newest_ = nullptr;
  T* self_;
  CurrentInstance* older_;
  CurrentInstance* newer_ = nullptr;
};

}  // namespace engine
