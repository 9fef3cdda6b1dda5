// The character picker shown before walking play starts: previous and next browse the level's playable
// characters through the level camera, Play (or the get-in key of a keyboard or pad) hands the browsed
// one to the player, Back returns home.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

namespace engine {
class PlayerCharacter;
}

namespace Base::Brimwood {

class VirtualCameraController;

class UISelectCharacterController : public engine::Behaviour {
 public:
  /// The on-foot follow camera, given the character on play.
  engine::Ref<VirtualCameraController> playerCamera;
  engine::Ref<engine::ui::Button> nextBtn;
  engine::Ref<engine::ui::Button> prevBtn;
  engine::Ref<engine::ui::Button> playBtn;
  engine::Ref<engine::ui::Button> backBtn;
  /// Index into the character manager's playable characters.
  std::int32_t currentChar = 0;

  void OnEnable() override;
  void OnDisable() override;
  void Start() override { SelectChar(); }
  /// The get-in key plays the browsed character.
  void Update() override;

  /// Makes playable character `currentChar` the selected one, points the level camera at it and puts
  /// Play on it.
  void SelectChar();
  void NextCharacter();
  void PreviousCharacter();
  /// The player takes `player`: its controls, the follow camera, the state Play, the session's
  /// character name, and the level-start event of the first ten levels of season 0.
  void Play(engine::PlayerCharacter& player);
  /// Loads the home scene behind the loading screen.
  void BackToHome();

 private:
  std::vector<engine::ScopedConnection> listeners_;
  engine::ScopedConnection play_;
};

}  // namespace Base::Brimwood
