// Places the player's owned characters at the scene's character slots, in catalogue order, and holds
// the one the player chose.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace engine {
class PlayerCharacter;
}

namespace Base::Brimwood {

class CharactersManager : public engine::Behaviour {
 public:
  /// The live manager (the latest created).
  static inline engine::Ref<CharactersManager> instance;

  /// Placement points in order, set up in the scene.
  std::vector<engine::Ref<engine::Transform>> characterSlots;
  /// The spawned owned characters, in catalogue order.
  std::vector<engine::Ref<engine::PlayerCharacter>> playableCharacters;
  /// The character the player chose; none before.
  engine::Ref<engine::PlayerCharacter> selectedCharacter;

  const std::vector<engine::Ref<engine::PlayerCharacter>>& PlayableCharacters() const {
    return playableCharacters;
  }
  engine::PlayerCharacter* SelectedCharacter() const { return selectedCharacter.get(); }
  void SelectedCharacter(engine::PlayerCharacter* character) { selectedCharacter = character; }

  /// Becomes instance and moves to the scene root.
  void Awake() override;
  /// SpawnCharacter().
  void Start() override;

  /// Creates every owned character's template at the next character slot.
  virtual void SpawnCharacter();
  /// The entry of playableCharacters at `index`; nullptr out of range or once destroyed.
  engine::PlayerCharacter* GetCharacter(std::int32_t index) const;
};

}  // namespace Base::Brimwood
