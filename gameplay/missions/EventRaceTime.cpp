/*
 * Shows the total as minutes and seconds: 75 seconds give "x01:15s".
 */
#include "gameplay/missions/EventRaceTime.h"

#include "engine/ui/Format.h"

namespace Base::Brimwood {

std::string EventRaceTime::Label() const {
  return "x" + engine::ui::Format::Time(currentValue, "mm\\:ss") + "s";
}

}  // namespace Base::Brimwood
