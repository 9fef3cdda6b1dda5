// Offers the try-car button while the walking character stands by a locked car placed for a try: the
// button gets that car's id and shows, and hides again once no such car is within reach.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Base::Brimwood {

class BtnWatchAdsPlayCarController;

class TryCarOffer : public engine::Behaviour {
 public:
  engine::Ref<BtnWatchAdsPlayCarController> button;
  /// How near (metres, centre to centre) a try car must be; the same reach as getting into a car.
  float reach = 4;

  void Update() override;
};

}  // namespace Base::Brimwood
