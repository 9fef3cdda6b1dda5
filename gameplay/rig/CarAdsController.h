// The marker over a locked car that offers a try for a rewarded video.
#pragma once

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Base::Brimwood {

class CarAdsController : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> adsGO;

  void ActiveAdsGO(bool isActive);
};

}  // namespace Base::Brimwood
