// A handle to a Sequence: builds its timeline and controls it like any tween. It converts to a
// TweenHandle, so a sequence can be nested in another.
#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenControls.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class SequenceHandle final : public TweenControls<SequenceHandle> {
 public:
  SequenceHandle() = default;
  explicit SequenceHandle(std::weak_ptr<Sequence> sequence);

  /// Adds `tween` at the end of the timeline.
  SequenceHandle Append(const TweenHandle& tween) const;
  /// Adds `tween` at the start time of the last item added.
  SequenceHandle Join(const TweenHandle& tween) const;
  SequenceHandle Insert(float atSeconds, const TweenHandle& tween) const;
  SequenceHandle AppendInterval(float seconds) const;
  SequenceHandle AppendCallback(std::function<void()> callback) const;
  SequenceHandle InsertCallback(float atSeconds, std::function<void()> callback) const;

  operator TweenHandle() const;  // NOLINT: implicit by design

 private:
  template <class Fn>
  SequenceHandle Edit(Fn&& fn) const;
};

}  // namespace engine
