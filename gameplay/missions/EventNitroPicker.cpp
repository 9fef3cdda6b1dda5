/*
 * Shows the summed pick-ups as a whole count, as in "x3".
 */
#include "gameplay/missions/EventNitroPicker.h"

namespace Base::Brimwood {

std::string EventNitroPicker::Label() const {
  return Count(currentValue);
}

}  // namespace Base::Brimwood
