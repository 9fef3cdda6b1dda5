// An in-game ad surface placed in a scene: the service that would fill it is never started, so the
// surface takes its object away the moment it is enabled.
#pragma once

#include "engine/object/Behaviour.h"

namespace Base::Ads {

class AdvertyGO final : public engine::Behaviour {
 public:
  /// The surface goes while the service is not used (always, as it is never started).
  bool destroyIfDontUse = true;

  void OnEnable() override;
};

}  // namespace Base::Ads
