/*
 * Forwards global physics calls to the current PhysicsWorld, looked up afresh on each call.
 * Without one, queries find nothing, getters return false or zero, and setters do nothing. No
 * state is kept here, so a setting made before a world is current is lost.
 */
#include "engine/physics/Physics.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine::Physics {

bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, RaycastHit& hit, LayerMask mask,
             QueryTriggerInteraction triggers) {
  PhysicsWorld* w = PhysicsWorld::current();
  // Without a world the call stops at `w`, leaving `hit` as the caller had it; read it only after
  // true.
  return w && w->Raycast(origin, direction, maxDistance, &hit, mask, triggers);
}

bool Raycast(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
             QueryTriggerInteraction triggers) {
  PhysicsWorld* w = PhysicsWorld::current();
  // The null hit pointer asks for a yes or no answer only.
  return w && w->Raycast(origin, direction, maxDistance, nullptr, mask, triggers);
}

std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, LayerMask mask,
                                   QueryTriggerInteraction triggers) {
  PhysicsWorld* w = PhysicsWorld::current();
  return w ? w->RaycastAll(origin, direction, maxDistance, mask, triggers) : std::vector<RaycastHit>{};
}

std::vector<Collider*> OverlapSphere(Vector3 position, float radius, LayerMask mask,
                                     QueryTriggerInteraction triggers) {
  PhysicsWorld* w = PhysicsWorld::current();
  return w ? w->OverlapSphere(position, radius, mask, triggers) : std::vector<Collider*>{};
}

void IgnoreLayerCollision(int a, int b, bool ignore) {
  if (PhysicsWorld* w = PhysicsWorld::current()) w->IgnoreLayerCollision(a, b, ignore);
}

bool GetIgnoreLayerCollision(int a, int b) {
  PhysicsWorld* w = PhysicsWorld::current();
  // False can mean that the layers collide or that there is no world.
  return w && w->GetIgnoreLayerCollision(a, b);
}

Vector3 gravity() {
  PhysicsWorld* w = PhysicsWorld::current();
  // A zero vector is also a valid gravity, so it does not prove that a world is missing.
  return w ? w->gravity() : Vector3{};
}

void SetGravity(Vector3 gravity) {
  if (PhysicsWorld* w = PhysicsWorld::current()) w->SetGravity(gravity);
}

bool queriesHitTriggers() {
  PhysicsWorld* w = PhysicsWorld::current();
  return w && w->queriesHitTriggers;
}

void SetQueriesHitTriggers(bool hit) {
  // Writes the world's public field directly, where gravity goes through a setter.
  if (PhysicsWorld* w = PhysicsWorld::current()) w->queriesHitTriggers = hit;
}

void SyncTransforms() {
  if (PhysicsWorld* w = PhysicsWorld::current()) w->SyncTransforms();
}

}  // namespace engine::Physics
