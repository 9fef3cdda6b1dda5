// The refusal a locked level button gives when pressed: it stops taking presses, shakes its rotation and
// takes presses again once still.
#pragma once

#include "engine/ui/Button.h"

namespace Base::Brimwood {

/// Shakes `button` for 0.5 s with strength (0, 0, 10) degrees, vibrato 10, randomness 1.
void RefusalShake(engine::ui::Button& button);

}  // namespace Base::Brimwood
