// The Special City drift widget: also shows the coins the event pays when it retires.
#pragma once

#include "gameplay/missions/CityCoinsEvent.h"
#include "gameplay/missions/EventDriftMeter.h"

namespace Base::Brimwood {

class EventDriftMeterSPCity : public CityCoinsEvent<EventDriftMeter> {};

}  // namespace Base::Brimwood
