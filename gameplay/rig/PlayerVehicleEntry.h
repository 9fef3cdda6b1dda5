// The player's hands on the walking character: the driving input walks and turns the chosen character,
// and the enter/exit press gets it into the nearest playable car within reach or out of the one it
// drives; the gameplay screen switches controls and cameras with it.
#pragma once

#include "engine/object/Behaviour.h"

namespace engine {
class CarController;
class PlayerCharacter;
}  // namespace engine

namespace Base::Brimwood {

class PlayerVehicleEntry : public engine::Behaviour {
 public:
  /// How near (metres, centre to centre) a car must be to get in.
  float enterRadius = 4;

  /// Reads the input for CharactersManager's selected character.
  void Update() override;

  /// Puts `character` into `car` and shows the driving controls; false when it is already driving.
  static bool Enter(engine::PlayerCharacter& character, engine::CarController& car);
  /// Gets `character` out of its car and shows the on-foot controls; false when it is not driving.
  static bool Exit(engine::PlayerCharacter& character);
  /// The playable car nearest to `character` within `radius`, or nullptr.
  static engine::CarController* NearestPlayableCar(const engine::PlayerCharacter& character, float radius);
};

}  // namespace Base::Brimwood
