// Registers the templates of the game's content files with the world: a car template "Car/car_<id>"
// for every assets/cars/<id>.json, "Character/char_<id>" for every assets/characters/<id>.json and
// "Wheel/wheel_<id>" for every assets/wheels/<id>.json. A new car is a data file, not code.
#pragma once

namespace engine {
class World;
}

namespace scenes {

/// Reads every content file once (a malformed one is logged and its template takes the default look).
void RegisterContentTemplates(engine::World& world);

}  // namespace scenes
