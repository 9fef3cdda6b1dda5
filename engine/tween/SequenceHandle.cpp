/*
 * Builds the timeline of a Sequence through a weak handle. The builder calls go through Edit(),
 * which locks the sequence, applies one change and returns a copy of the handle, so calls can be
 * chained. With an empty handle or a dead sequence the change is skipped and the chain carries on.
 */
#include "engine/tween/SequenceHandle.h"

#include <utility>

namespace engine {

SequenceHandle::SequenceHandle(std::weak_ptr<Sequence> sequence) : TweenControls(std::move(sequence)) {}

// The local shared_ptr keeps the sequence alive until fn returns. fn runs before Edit() does, so
// the lambdas below may capture their arguments by reference.
template <class Fn>
SequenceHandle SequenceHandle::Edit(Fn&& fn) const {
  // Only ever made from a Sequence, so the cast holds.
  if (std::shared_ptr<Tween> t = Lock()) fn(static_cast<Sequence&>(*t));
  return *this;
}

SequenceHandle SequenceHandle::Append(const TweenHandle& tween) const {
  return Edit([&](Sequence& s) { s.Append(tween.Lock()); });
}

SequenceHandle SequenceHandle::Join(const TweenHandle& tween) const {
  return Edit([&](Sequence& s) { s.Join(tween.Lock()); });
}

SequenceHandle SequenceHandle::Insert(float atSeconds, const TweenHandle& tween) const {
  return Edit([&](Sequence& s) { s.Insert(atSeconds, tween.Lock()); });
}

SequenceHandle SequenceHandle::AppendInterval(float seconds) const {
  return Edit([&](Sequence& s) { s.AppendInterval(seconds); });
}

SequenceHandle SequenceHandle::AppendCallback(std::function<void()> callback) const {
  return Edit([&](Sequence& s) { s.AppendCallback(std::move(callback)); });
}

SequenceHandle SequenceHandle::InsertCallback(float atSeconds, std::function<void()> callback) const {
  return Edit([&](Sequence& s) { s.InsertCallback(atSeconds, std::move(callback)); });
}

SequenceHandle::operator TweenHandle() const {
  return TweenHandle(tween_);
}

}  // namespace engine
