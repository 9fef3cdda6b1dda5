/*
 * Forwards debug button presses to a bound callback and, separately, animates an icon's colour for
 * a repair state. SetStatus looks up a tint, target alpha, duration and loop count, then tweens
 * the alpha alone.
 */
#include "debug/Test.h"

#include "engine/tween/Tweens.h"

namespace Base {
namespace {

struct Flash {
  engine::Color32 tint;
  float alpha;
  float seconds;
  int loops;
};

Flash FlashOf(RepairState state) {
  switch (state) {
    case RepairState::Alert:
      return {{0xf1, 0x38, 0x38}, 0.6f, 0.5f, -1};
    case RepairState::Waring:
      return {{0xf1, 0xe8, 0x38}, 0.6f, 1, -1};
    default:
      return {{0xff, 0xff, 0xff}, 1, 0, 1};
  }
}

}  // namespace

void Test::Press(RepairState state) {
  if (isActiveAndEnabled() && setRepairStatus) setRepairStatus(state);
}

void Test::SetStatus(RepairState state) {
  if (state == currentRepairState) return;
  currentRepairState = state;
  if (!getColor || !setColor) return;
  const Flash flash = FlashOf(state);
  // Ends the previous tween on this target; an endless pulse would otherwise keep writing the
  // alpha alongside the new one.
  engine::Tweens::Kill(engine::Ref<Test>(*this));
  engine::Color tinted = flash.tint.ToColor();
  tinted.a = 1;
  setColor(tinted);
  engine::Tweens::To([this] { return getColor().a; },
                     [this](float a) {
                       // The colour is reread at every step, so only its alpha is overwritten.
                       engine::Color c = getColor();
                       c.a = a;
                       setColor(c);
                     },
                     flash.alpha, flash.seconds)
      .SetEase(engine::Ease::Linear)
      .SetLoops(flash.loops)
      .SetTarget(engine::Ref<Test>(*this));
}

}  // namespace Base
