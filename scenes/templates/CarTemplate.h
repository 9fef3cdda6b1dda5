// The car templates "Car/car_<id>": the driving layer's car built from the car's file, with the player's
// upgrades applied to its handling, its trim, a tag the level objects react to, the try-for-a-video
// marker, the boost wind and every rig component a player's car carries.
#pragma once

#include <string>

#include "engine/object/Prefab.h"
#include "scenes/templates/CarFile.h"

namespace scenes::CarTemplate {

/// The template of catalogue car `id` as `model` describes it; the upgrades are read each time one is
/// built.
engine::Prefab Make(std::string name, int id, CarModel model);

}  // namespace scenes::CarTemplate
