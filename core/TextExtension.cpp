/*
 * Counts a label from one number to another, follows with a scale punch and then runs the caller's
 * callback. The short overload only supplies the duration and format and hands over to the long
 * one. There the count is targeted at the label and the punch at its transform, so the next call
 * can find and finish either of them before it starts.
 */
#include "core/TextExtension.h"

#include <memory>
#include <utility>

#include "engine/object/Ref.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Format.h"

namespace Base::TextExtension {
namespace {

constexpr float kDefaultDuration = 0.5f;
// The punch rises to 1.1 in 0.125 s and settles at 1 in 0.25 s, so a default count takes 0.5 +
// 0.375 = 0.875 s in all.
constexpr float kPunchScale = 1.1f;
constexpr float kPunchUp = 0.125f;
constexpr float kPunchDown = 0.25f;

}  // namespace

void DONumber(engine::ui::Text& target, float startValue, float endValue,
              std::function<void()> actionOnDone) {
  DONumber(target, startValue, endValue, kDefaultDuration, "#0", std::move(actionOnDone));
}

void DONumber(engine::ui::Text& target, float startValue, float endValue, float duration, std::string format,
              std::function<void()> actionOnDone) {
  engine::Ref<engine::ui::Text> label(target);
  if (!label) return;
  // A count is bound to its label; completing it starts its punch on the transform, completed next.
  engine::Tweens::Complete(label);
  engine::Tweens::Complete(engine::Ref<engine::Transform>(target.transform()));

  // Getter and setter outlive this call and share this number, so the count starts from startValue
  // and not from the text the label shows.
  auto value = std::make_shared<float>(startValue);
  engine::Ref<engine::Transform> transform(target.transform());
  engine::Tweens::To([value] { return *value; },
                     [value, label, format = std::move(format)](float v) {
                       *value = v;
                       if (label) label->SetText(engine::ui::Format::Number(v, format));
                     },
                     endValue, duration)
      .SetUpdate(true)
      .SetTarget(label)
      .OnComplete([transform, done = std::move(actionOnDone)] {
        // With the transform gone, neither the punch nor the caller's callback runs.
        if (!transform) return;
        engine::SequenceHandle punch =
            engine::Tweens::NewSequence()
                .Append(engine::DOScale(*transform, kPunchScale, kPunchUp).SetEase(engine::Ease::InCubic))
                .Append(engine::DOScale(*transform, 1.0f, kPunchDown).SetEase(engine::Ease::OutCubic))
                .SetUpdate(true)
                .SetTarget(transform);
        // Appended last, so the callback waits for the punch to settle.
        if (done) punch.AppendCallback(done);
      });
}

}  // namespace Base::TextExtension
