// A copyable handle to a tween, safe to keep across frames: it never keeps the tween alive and never
// dangles. Once the tween has completed or been killed the handle is inert.
#pragma once

#include <memory>
#include <utility>

#include "engine/tween/Tween.h"
#include "engine/tween/TweenControls.h"

namespace engine {

class TweenHandle final : public TweenControls<TweenHandle> {
 public:
  TweenHandle() = default;
  explicit TweenHandle(std::weak_ptr<Tween> tween) : TweenControls(std::move(tween)) {}
};

}  // namespace engine
