// A counter driven by scaled frame time once active, after every frame's updates: a paused game (time
// scale 0) stops it. The revive offers count their seconds down with it.
#pragma once

#include "engine/event/ActionList.h"
#include "frontend/CounterController.h"

namespace Brimwood::Core::Base {

class TimerController : public CounterController {
 public:
  /// Fired on each active frame on which the value equals maxValue.
  engine::ActionList onTimerStart;
  bool isAutoStart = false;
  bool isActive = false;

  bool IsActive() const { return isActive; }

  void Start() override;
  void LateUpdate() override;
};

}  // namespace Brimwood::Core::Base
