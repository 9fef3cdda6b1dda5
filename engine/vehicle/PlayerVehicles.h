// The registry of the player's vehicle: which car the player drives, and switches for its control
// and engine that game code flips without holding the car itself.
#pragma once

#include "engine/object/Ref.h"

namespace engine {

class CarController;

/// Holds a Ref: a destroyed car reads as no current vehicle. Calls with no current vehicle are ignored.
class PlayerVehicles final {
 public:
  static CarController* current() { return current_.get(); }
  /// The new car takes the player's input; the previous one loses it. nullptr clears.
  static void SetCurrent(CarController* car);
  static void SetControllable(bool controllable);
  static void SetEngineRunning(bool running);

 private:
  static inline Ref<CarController> current_;
};

}  // namespace engine
