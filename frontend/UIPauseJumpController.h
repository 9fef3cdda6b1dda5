// The Car Jump pause popup: Restart reloads the current jump level.
#pragma once

#include "frontend/UIPauseBase.h"

namespace Base::Brimwood {

class UIPauseJumpController : public UIPauseBase {
 public:
  void ListenerRestart() override;
};

}  // namespace Base::Brimwood
