// The character picker of a level, driven by the keyboard or a gamepad (left and right choose, the
// get-in key plays) until the in-level widgets come: it shows the chosen character through the level's
// camera and, on play, hands the character to the player the way the picker's Play does.
#pragma once

#include <cstdint>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
class PlayerCharacter;
}  // namespace engine

namespace Base::Brimwood {
class VirtualCameraController;
}

namespace scenes {

/// Lives on the gameplay screen's character-choice panel, so it works while the panel is shown.
class CharacterChoice final : public engine::Behaviour {
 public:
  /// The on-foot follow camera, given the character on play.
  engine::Ref<Base::Brimwood::VirtualCameraController> playerCamera;
  /// Index into the character manager's playable characters.
  std::int32_t currentChar = 0;

  void Update() override;

  /// Makes playable character `currentChar` the selected one and points the level's camera at it.
  void SelectChar();
  void NextCharacter();
  void PreviousCharacter();
  /// The player takes `player`: its controls, the follow camera, Play, the session's character name;
  /// the picker and its camera go.
  void Play(engine::PlayerCharacter& player);

 private:
  bool selected_ = false;
  /// The steering input last frame, so a held key moves the choice once.
  float lastSteer_ = 0;
};

}  // namespace scenes
