/*
 * Adds the report to the total first, then shows that total times SPCITY_DRIFT_REWARD, with the
 * fraction of a coin cut off.
 */
#include "gameplay/missions/EventDriftMeterSPCity.h"

#include <string>

#include "core/Constant.h"

namespace Base::Brimwood {

void EventDriftMeterSPCity::UpdateValue(float value) {
  EventDriftMeter::UpdateValue(value);
  if (rewardMoneyTxt)
    rewardMoneyTxt->SetText("+" + std::to_string(static_cast<int>(
                                      currentValue * static_cast<float>(Constant::SPCITY_DRIFT_REWARD))));
}

}  // namespace Base::Brimwood
