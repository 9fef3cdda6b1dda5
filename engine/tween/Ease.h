// Easing curves: map linear progress in [0, 1] to eased progress, for tweens and anything else that
// animates. The set is the standard one (Sine to Bounce, each In, Out and InOut).
#pragma once

namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// Eased progress at `t` (clamped to [0, 1]): exactly 0 at 0 and 1 at 1. Back and Elastic leave
/// [0, 1] in between.
float Evaluate(Ease ease, float t);

}  // namespace engine
