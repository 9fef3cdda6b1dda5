// The game scene, opened by the splash: the managers that live for the whole run besides the splash's (the
// state machine, the scene loader, the catalogue, the progress store, music and sound effects, the debug
// mode) and the screen registry with its in-level popups and the loading overlay. The user progress store
// then asks for the "MainMenu" scene.
#pragma once

namespace engine {
class Scene;
}

namespace scenes::menu {

void BuildGameScene(engine::Scene& scene);

}  // namespace scenes::menu
