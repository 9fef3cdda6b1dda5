// The wheel templates "Wheel/wheel_<id>": a tyre, a rim with spokes and a hub, sized to the car whose
// wheel pivot they are built under (axle along X).
#pragma once

#include "engine/object/Prefab.h"
#include "scenes/templates/WheelFile.h"

namespace scenes::WheelTemplate {

/// The template of `look`; built outside a car it takes the default car wheel's size.
engine::Prefab Make(std::string name, const WheelLook& look);

}  // namespace scenes::WheelTemplate
