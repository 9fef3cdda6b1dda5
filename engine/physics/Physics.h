// Queries and settings of the current PhysicsWorld, as game code calls them. With no world they
// answer false or nothing.
#pragma once

#include <limits>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/QueryTriggerInteraction.h"
#include "engine/physics/RaycastHit.h"

namespace engine {

class Collider;

namespace Physics {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// The nearest collider along the ray (direction need not be unit length; rays stop at 10 km);
/// `hit` says where.
bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit,
             LayerMask mask = LayerMask::All(),
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
             LayerMask mask = LayerMask::All(),
             QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
/// Every collider along the ray, nearest first.
std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                   LayerMask mask = LayerMask::All(),
                                   QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
/// The colliders overlapping the sphere, each once.
std::vector<Collider*> OverlapSphere(Vector3 position, float radius, LayerMask mask = LayerMask::All(),
                                     QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

void IgnoreLayerCollision(int a, int b, bool ignore = true);
bool GetIgnoreLayerCollision(int a, int b);
Vector3 gravity();
void SetGravity(Vector3 gravity);
bool queriesHitTriggers();
void SetQueriesHitTriggers(bool hit);
/// Makes queries see transforms moved by code since the last step.
void SyncTransforms();

}  // namespace Physics
}  // namespace engine
