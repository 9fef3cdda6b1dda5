// The "MainMenu" scene: its camera, the state component that starts it, and the menu screens on one
// canvas, registered in the screen registry and linked to each other.
#pragma once

namespace engine {
class Scene;
}

namespace scenes::menu {

void BuildMainMenuScene(engine::Scene& scene);

}  // namespace scenes::menu
