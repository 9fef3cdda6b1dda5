/*
 * Adds the report to the total first, then shows that total times SPCITY_ON_AIR_REWARD, with the
 * fraction of a coin cut off.
 */
#include "gameplay/missions/EventAirTimeSPCity.h"

#include <string>

#include "core/Constant.h"

namespace Base::Brimwood {

void EventAirTimeSPCity::UpdateValue(float value) {
  EventAirTime::UpdateValue(value);
  if (rewardMoneyTxt)
    rewardMoneyTxt->SetText("+" + std::to_string(static_cast<int>(
                                      currentValue * static_cast<float>(Constant::SPCITY_ON_AIR_REWARD))));
}

}  // namespace Base::Brimwood
