#include "scenes/SceneRegistry.h"

#include "scenes/Sandbox.h"

namespace scenes {

void RegisterScenes(engine::SceneManager& manager, Driver driver) {
  manager.RegisterScene("Sandbox", [driver](engine::Scene& scene) { BuildSandbox(scene, driver); });
}

}  // namespace scenes
