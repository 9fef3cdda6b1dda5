// Flies a number of coin icons from the Special City screen's origin to its coin counter; for events
// configured in the scenes (a collected special coin, say).
#pragma once

#include <cstdint>

#include "engine/object/Behaviour.h"

namespace Base::Brimwood {

class SpawnIconMoneyController : public engine::Behaviour {
 public:
  std::int32_t iconAmount = 0;

  void SpawnIcon();
};

}  // namespace Base::Brimwood
