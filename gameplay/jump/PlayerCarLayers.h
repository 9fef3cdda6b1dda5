// The physics layers of the car jump volumes: the start and end volumes sit on a layer that collides
// with the player's car's layer alone, so the walking character or a prop never reaches them, whatever
// its tag.
#pragma once

namespace engine {
class GameObject;
}

namespace Base::Brimwood {

/// The layer of the car the player drives (the jump session puts it there).
inline constexpr int kPlayerCarLayer = 8;
/// The layer of the volumes only that car reaches.
inline constexpr int kPlayerCarVolumeLayer = 9;

/// Puts `volume` on kPlayerCarVolumeLayer and makes that layer pass through every layer but the car's.
void MakePlayerCarOnlyVolume(engine::GameObject& volume);
/// Puts the car (its whole hierarchy) on kPlayerCarLayer.
void PutOnPlayerCarLayer(engine::GameObject& car);

}  // namespace Base::Brimwood
