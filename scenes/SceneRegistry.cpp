#include "scenes/SceneRegistry.h"

#include "scenes/Sandbox.h"

namespace scenes {

void RegisterScenes(engine::SceneManager& manager) {
  manager.RegisterScene("Sandbox", BuildSandbox);
}

std::optional<engine::InputScript> AutoplayScript(std::string_view scene) {
  if (scene == "Sandbox") return engine::InputScript::Parse(kSandboxAutoplay);
  return std::nullopt;
}

}  // namespace scenes
