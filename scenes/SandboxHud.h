// The sandbox's heads-up display: speed in km/h bottom-right, the nitro gauge beside it and the
// airtime of the jump in progress (or the best one) at the top. Esc (pause) leaves the sandbox.
#pragma once

#include <limits>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/CarController.h"
#include "scenes/StuntMeter.h"

namespace scenes {

class SandboxHud final : public engine::Behaviour {
 public:
  /// Builds the HUD canvas under a new root object and binds a SandboxHud on it.
  static SandboxHud& Build(engine::CarController& car, StuntMeter& meter);

  engine::Ref<engine::CarController> car;
  engine::Ref<StuntMeter> meter;
  engine::Ref<engine::ui::Text> speed, nitro, airtime;
  engine::Ref<engine::ui::Image> nitroFill;

  void Update() override;

 private:
  // What the texts show now: they are rebuilt only when a shown figure changes.
  int shownSpeed_ = -1;
  int shownNitro_ = -1;
  int shownAir_ = std::numeric_limits<int>::min();  // hundredths of a second; the best jump's as -1 - them
};

}  // namespace scenes
