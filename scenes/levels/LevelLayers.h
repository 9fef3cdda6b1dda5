// The physics layers of a level's objects. Every trigger of a level (pick-ups, props' wake and touch
// volumes, gates, waypoints, camera and out-of-level volumes) is on kLevelTriggerLayer, the road and the
// ground on kLevelGroundLayer, and neither layer meets the trigger layer: a trigger only ever waits for a
// car, and each overlap of two of them (a row of props, a coin in a gate) or of one with the road would be
// a pair the physics tests every step.
#pragma once

namespace engine {
class GameObject;
}

namespace scenes {

inline constexpr int kLevelTriggerLayer = 10;
inline constexpr int kLevelGroundLayer = 11;

/// Puts `object` on kLevelTriggerLayer.
void OnTriggerLayer(engine::GameObject& object);
/// Puts `object` on kLevelGroundLayer.
void OnGroundLayer(engine::GameObject& object);
/// Makes the trigger layer pass through itself and the ground layer, in the current physics world.
void SeparateLevelLayers();

}  // namespace scenes
