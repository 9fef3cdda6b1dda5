// The Special City air-time widget: also shows the coins the event pays when it retires.
#pragma once

#include "gameplay/missions/CityCoinsEvent.h"
#include "gameplay/missions/EventAirTime.h"

namespace Base::Brimwood {

class EventAirTimeSPCity : public CityCoinsEvent<EventAirTime> {};

}  // namespace Base::Brimwood
