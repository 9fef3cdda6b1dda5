#include "scenes/SceneRegistry.h"

#include "engine/object/World.h"
#include "scenes/LevelAutopilot.h"
#include "scenes/Sandbox.h"
#include "scenes/levels/LevelLibrary.h"
#include "scenes/menu/GameScene.h"
#include "scenes/menu/MainMenuScene.h"
#include "scenes/modes/ModeScenes.h"
#include "scenes/templates/ContentTemplates.h"

namespace scenes {
namespace {

/// A ramp level driven by the autopilot: it follows the level's racing line.
void AddAutopilot(const LevelFile& level, const BuiltLevel& built) {
  if (!level.finish || !built.route) return;
  engine::CreateGameObject("Autopilot").AddComponent<LevelAutopilot>().route = built.route;
}

}  // namespace

void RegisterScenes(engine::SceneManager& manager, Driver driver) {
  // Every level file; the sandbox's file is wrapped by the sandbox's own scene below.
  LevelLibrary::Register(manager,
                         driver == Driver::Autopilot ? LevelLibrary::Extension(AddAutopilot) : nullptr);
  RegisterModeScenes(manager);
  manager.RegisterScene("Sandbox", [driver](engine::Scene& scene) { BuildSandbox(scene, driver); });
  manager.RegisterScene("Game", menu::BuildGameScene);
  manager.RegisterScene("MainMenu", menu::BuildMainMenuScene);
  // The cars, characters and wheels the scenes place.
  RegisterContentTemplates(engine::World::Current());
}

}  // namespace scenes
