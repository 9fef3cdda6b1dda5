/*
 * Destroys its own game object on enable unless `destroyIfDontUse` is cleared.
 */
#include "ads/AdvertyGO.h"

#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace Base::Ads {

void AdvertyGO::OnEnable() {
  if (destroyIfDontUse) engine::Destroy(gameObject());
}

}  // namespace Base::Ads
