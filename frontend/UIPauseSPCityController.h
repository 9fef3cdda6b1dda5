// The Special City pause popup: Restart only changes the state; the city's own listeners of Restart act.
#pragma once

#include "frontend/UIPauseBase.h"

namespace Base::Brimwood {

class UIPauseSPCityController : public UIPauseBase {};

}  // namespace Base::Brimwood
