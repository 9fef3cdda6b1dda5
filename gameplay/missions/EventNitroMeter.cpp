/*
 * Writes the summed nitro distance with two decimals, as in "x12.50m".
 */
#include "gameplay/missions/EventNitroMeter.h"

namespace Base::Brimwood {

std::string EventNitroMeter::Label() const {
  return "x" + Decimals(currentValue) + "m";
}

}  // namespace Base::Brimwood
