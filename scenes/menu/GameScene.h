// The game scene: the managers that live for the whole run (the level sessions' game services and the
// debug mode) and the screen registry with its in-level popups and the loading overlay. The user progress
// store then asks for the "MainMenu" scene.
#pragma once

namespace engine {
class Scene;
}

namespace scenes::menu {

void BuildGameScene(engine::Scene& scene);

}  // namespace scenes::menu
