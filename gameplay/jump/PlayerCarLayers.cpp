/*
 * Keeps the jump volumes to the player's car by giving each side its own physics layer and
 * switching off the volume layer's other collision pairs.
 */
#include "gameplay/jump/PlayerCarLayers.h"

#include "core/TransformExtend.h"
#include "engine/object/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Physics.h"

namespace Base::Brimwood {

void MakePlayerCarOnlyVolume(engine::GameObject& volume) {
  volume.layer = kPlayerCarVolumeLayer;
  // The last argument is the ignore flag: false for layer 8, true for the others, 9 included, so
  // the volumes ignore each other too.
  for (int layer = 0; layer < engine::LayerMask::kLayerCount; ++layer)
    engine::Physics::IgnoreLayerCollision(kPlayerCarVolumeLayer, layer, layer != kPlayerCarLayer);
}

void PutOnPlayerCarLayer(engine::GameObject& car) {
  TransformExtend::SetLayer(car.transform(), kPlayerCarLayer);
}

}  // namespace Base::Brimwood
