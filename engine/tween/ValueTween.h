// A tween of one value read through a getter and written through a setter: from the value it has when
// the tween starts to an end value (or by it, when relative).
#pragma once

#include <functional>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenValue.h"

namespace engine {

template <class T>
class ValueTween final : public Tween {
 public:
  ValueTween(std::function<T()> getter, std::function<void(T)> setter, T end, float duration)
      : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

 private:
  void Begin() override {
    start_ = getter_();
    if (relative()) end_ = TweenValue<T>::Add(start_, end_);
  }

  void Seek(std::int64_t ticks, int loop) override {
    float t = Eased(ticks);
    // Loop n of an incremental tween runs from start + n * (end - start).
    if (loopType() == LoopType::Incremental) t += static_cast<float>(loop);
    setter_(TweenValue<T>::Lerp(start_, end_, t));
  }

  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T start_{};
  T end_;
};

}  // namespace engine
