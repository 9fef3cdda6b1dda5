// The Special City air-time widget: also shows the coins the event pays when it retires.
#pragma once

#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "gameplay/missions/EventAirTime.h"

namespace Base::Brimwood {

class EventAirTimeSPCity : public EventAirTime {
 public:
  engine::Ref<engine::ui::Text> rewardMoneyTxt;

  void UpdateValue(float value) override;
};

}  // namespace Base::Brimwood
