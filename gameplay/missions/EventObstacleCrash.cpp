/*
 * Shows the summed hits as a whole count, as in "x4".
 */
#include "gameplay/missions/EventObstacleCrash.h"

namespace Base::Brimwood {

std::string EventObstacleCrash::Label() const {
  return Count(currentValue);
}

}  // namespace Base::Brimwood
