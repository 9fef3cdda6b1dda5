// Every scene the game can load, registered by name with the scene manager.
#pragma once

#include "engine/object/SceneManager.h"
#include "scenes/Driver.h"

namespace scenes {

/// Registers each scene's builder under its name ("Sandbox"), and the content templates they place
/// (cars, characters, wheels) with the current world; `driver` says who drives their cars.
void RegisterScenes(engine::SceneManager& manager, Driver driver = Driver::Player);

}  // namespace scenes
