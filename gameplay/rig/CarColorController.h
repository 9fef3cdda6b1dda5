// The car's paint: applies the player's stored colour when the car is made, and changes or stores it
// for the customisation screen.
#pragma once

#include <cstdint>

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {
class MeshRenderer;
}

namespace Base::Brimwood {

class CarColorController : public engine::Behaviour {
 public:
  /// The renderer whose material colour is the paint.
  engine::Ref<engine::MeshRenderer> meshColor;
  std::int32_t carID = 0;

  /// Reads carID from the car's ItemIdentifier and paints the car with GetUserColor().
  void Awake() override;

  void SetCarColor(engine::Color color);
  /// The paint now; transparent black without a renderer.
  engine::Color GetCarColor() const;
  /// The player's stored colour for this car; the present paint when the car is not owned or none is
  /// stored.
  engine::Color GetUserColor() const;
  /// Stores the colour as six hexadecimal digits of red, green and blue (alpha is dropped).
  void SaveUserColor(engine::Color color) const;
};

}  // namespace Base::Brimwood
