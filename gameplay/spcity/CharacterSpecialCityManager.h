// Puts the player's current character into the city and straight into the player's car, then starts
// the period (Play).
#pragma once

#include "gameplay/rig/CharactersManager.h"

namespace Base::Brimwood {

class CharacterSpecialCityManager : public CharactersManager {
 public:
  /// The current character at slot 0, selected and on the gameplay screen, then Play() and into the car
  /// of the city's cars manager (which must start before it).
  void SpawnCharacter() override;
  /// Character 0 on the gameplay screen, Play, and its name as the session's character name.
  void Play();
};

}  // namespace Base::Brimwood
