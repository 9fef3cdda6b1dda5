// Every scene the game can load, registered by name with the scene manager.
#pragma once

#include <optional>
#include <string_view>

#include "engine/input/InputScript.h"
#include "engine/object/SceneManager.h"

namespace scenes {

/// Registers each scene's builder under its name ("Sandbox").
void RegisterScenes(engine::SceneManager& manager);
/// The input that plays `scene` by itself (--autoplay), or nullopt for a scene without one.
std::optional<engine::InputScript> AutoplayScript(std::string_view scene);

}  // namespace scenes
