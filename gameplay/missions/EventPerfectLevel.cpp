/*
 * Shows the total as a whole count, "x1" after a single report of 1.
 */
#include "gameplay/missions/EventPerfectLevel.h"

namespace Base::Brimwood {

std::string EventPerfectLevel::Label() const {
  return Count(currentValue);
}

}  // namespace Base::Brimwood
