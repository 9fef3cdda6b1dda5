// The street ground of a car jump level's landing field; it decides the run like every jump ground.
#pragma once

#include "gameplay/level/JumpGroundController.h"

namespace Base::Brimwood {

class CityGroundController : public JumpGroundController {};

}  // namespace Base::Brimwood
