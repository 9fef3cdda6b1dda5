// The counting number of every coin text: animates a label from one number to another, then gives the
// label a short scale punch. A new count on a label completes the one it is running first.
#pragma once

#include <functional>
#include <string>

#include "engine/ui/Text.h"

namespace Base::TextExtension {

/// Counts `target` (plain or rich-text: the engine has one label type) from `startValue` to `endValue`
/// in 0.5 s with the format "#0".
void DONumber(engine::ui::Text& target, float startValue, float endValue,
              std::function<void()> actionOnDone = {});
/// The same over `duration` with `format`; the count and its punch run on unscaled time, like every
/// interface animation, and stop once the label is destroyed.
void DONumber(engine::ui::Text& target, float startValue, float endValue, float duration, std::string format,
              std::function<void()> actionOnDone = {});

}  // namespace Base::TextExtension
