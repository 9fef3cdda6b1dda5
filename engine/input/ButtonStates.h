// Held, pressed-this-frame and released-this-frame flags for a set of buttons (keys, pad buttons,
// on-screen buttons). A press and release between two frames shows both edges, so taps are never lost.
#pragma once

#include <bitset>
#include <cstddef>

namespace engine {

template <std::size_t N>
class ButtonStates {
 public:
  /// Clears the edges of the previous frame; call before applying the new frame's events.
  void BeginFrame() {
    down_.reset();
    up_.reset();
  }
  /// A repeated press or release of the same state is ignored.
  void Set(std::size_t index, bool held) {
    if (index >= N || held_[index] == held) return;
    held_[index] = held;
    (held ? down_ : up_)[index] = true;
  }
  /// Releases everything held (focus lost), with release edges.
  void ReleaseAll() {
    up_ |= held_;
    held_.reset();
  }

  bool held(std::size_t index) const { return index < N && held_[index]; }
  bool pressed(std::size_t index) const { return index < N && down_[index]; }
  bool released(std::size_t index) const { return index < N && up_[index]; }

 private:
  std::bitset<N> held_, down_, up_;
};

}  // namespace engine
