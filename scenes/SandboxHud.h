// The sandbox's heads-up display: speed in km/h bottom-right, the nitro gauge beside it and the
// airtime of the jump in progress (or the best one) at the top. Esc (pause) leaves the sandbox.
#pragma once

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
};

}  // namespace scenes
