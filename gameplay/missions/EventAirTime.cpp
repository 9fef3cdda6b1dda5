/*
 * Writes the summed air time with two decimals, as in "2.50s".
 */
#include "gameplay/missions/EventAirTime.h"

namespace Base::Brimwood {

std::string EventAirTime::Label() const {
  return Decimals(currentValue) + "s";
}

}  // namespace Base::Brimwood
