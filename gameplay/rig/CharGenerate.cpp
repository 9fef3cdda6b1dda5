/*
 * Builds the current character's name from a prefix and its id, finds the template of that name
 * and creates it at this component's position and rotation. The camera is then tied to the copy,
 * not to the template.
 */
#include "gameplay/rig/CharGenerate.h"

#include <algorithm>
#include <string>

#include "core/Constant.h"
#include "data/progress/UserDataManager.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/log/Debug.h"
#include "engine/object/World.h"

namespace Base::Brimwood {

void CharGenerate::Start() {
  UserDataManager* progress = UserDataManager::Instance();
  // Without progress data the id is 0. The names must match exactly, so a renamed template is not
  // found.
  const std::string name = std::string(Constant::CHARACTER_PREFIX) +
                           std::to_string(progress ? progress->GetCurrentCharacter() : 0);
  auto it = std::find_if(characters.begin(), characters.end(), [&](const auto& c) { return c.name == name; });
  if (it == characters.end()) {
    engine::Debug::LogError("CharGenerate: no character named '" + name + "'");
    return;
  }
  engine::GameObject& copy = engine::Instantiate(*it);
  copy.transform().SetPosition(transform().position());
  copy.transform().SetRotation(transform().rotation());
  // The camera is optional; without it the character is still created.
  if (playerCamera) {
    playerCamera->follow = copy.transform();
    playerCamera->lookAt = copy.transform();
  }
}

}  // namespace Base::Brimwood
