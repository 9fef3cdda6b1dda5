// A process value that can loop: a finished counter ignores changes unless it loops, and a looping one
// starts again from its maximum at every completion.
#pragma once

#include "frontend/ProcessController.h"

namespace Brimwood::Core::Base {

class CounterController : public ProcessController {
 public:
  bool isLoop = false;

  void ChangeValue(float value) override;
  void Complete() override;
};

}  // namespace Brimwood::Core::Base
