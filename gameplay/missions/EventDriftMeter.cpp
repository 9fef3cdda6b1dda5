/*
 * Writes the summed drift distance with two decimals, as in "12.50m".
 */
#include "gameplay/missions/EventDriftMeter.h"

namespace Base::Brimwood {

std::string EventDriftMeter::Label() const {
  return Decimals(currentValue) + "m";
}

}  // namespace Base::Brimwood
