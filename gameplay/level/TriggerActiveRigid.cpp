/*
 * Keeps a physics prop inert until the player's car is near it. Awake readies the volume's
 * trigger, finds the prop, links a reporter to it and switches its solid collider off; the trigger
 * events then call ActiveRigid to wake the prop or put it back. Hits reach Impact through the
 * volume or through the prop's reporter. Once isImpacted is set, leaving the volume no longer
 * makes the prop inert, until Reset clears the flag.
 */
#include "gameplay/level/TriggerActiveRigid.h"

#include "engine/log/Debug.h"
#include "engine/object/World.h"
#include "engine/physics/Collision.h"
#include "engine/physics/MeshCollider.h"
#include "gameplay/level/PlayerContact.h"
#include "gameplay/level/TriggerActiveRigidDeActive.h"

namespace Base::Brimwood {

void TriggerActiveRigid::Awake() {
  activeCollider = GetComponent<engine::Collider>();
  if (activeCollider) {
    activeCollider->SetTrigger(true);
    activeCollider->SetEnabled(true);
  }
  // A collider without a body of its own joins the prop's body, which hears no contacts while inert.
  if (GetComponent<engine::Rigidbody>() == nullptr)
    gameObject().AddComponent<engine::Rigidbody>().SetKinematic(true);
  if (!target && transform().parent() != nullptr) target = transform().parent()->gameObject();
  if (!target) {
    engine::Debug::LogWarning(name() + ": TriggerActiveRigid has no prop to wake");
    return;
  }
  auto* reporter = target->GetComponent<TriggerActiveRigidDeActive>();
  if (reporter == nullptr) reporter = &target->AddComponent<TriggerActiveRigidDeActive>();
  reporter->triggerActiveRigid = *this;
  if (auto* existing = target->GetComponent<engine::Rigidbody>()) {
    existing->SetKinematic(true);
    existing->SetDetectCollisions(false);
    // ActiveRigid writes the mass field to the body on each call, so the body's own value is taken
    // over first: a prop of mass 20 stays at 20 and does not become 75.
    mass = existing->mass();
    body = existing;
    engine::Debug::LogWarning(target->name() +
                              " has a Rigidbody: remove it for performance, TriggerActiveRigid adds one when "
                              "the car comes near");
  }
  interactiveCollider = target->GetComponent<engine::Collider>();
  if (interactiveCollider) {
    interactiveCollider->SetTrigger(false);
    // The mesh is made convex while the prop is still inert, before ActiveRigid can turn its body
    // dynamic.
    if (auto* mesh = dynamic_cast<engine::MeshCollider*>(interactiveCollider.get())) mesh->SetConvex(true);
    interactiveCollider->SetEnabled(false);
  }
  for (const engine::Ref<engine::GameObject>& shown : interactiveGameOjects) {
    if (shown) shown->SetActive(false);
  }
}

void TriggerActiveRigid::OnTriggerEnter(engine::Collider& other) {
  if (IsPlayer(other)) ActiveRigid(true);
}

void TriggerActiveRigid::OnTriggerExit(engine::Collider& other) {
  if (IsPlayer(other) && !isImpacted) ActiveRigid(false);
}

void TriggerActiveRigid::OnCollisionEnter(const engine::Collision& collision) {
  if (IsPlayer(collision.collider())) Impact();
}

void TriggerActiveRigid::ActiveRigid(bool active) {
  // The volume stays on while the prop is live: switching it off would end the car's contact at once and
  // the prop would never hear the car leave.
  if (activeCollider) activeCollider->SetEnabled(true);
  if (interactiveCollider) interactiveCollider->SetEnabled(active);
  if (!target) return;
  // The body is looked up or added on the first call, and again after Reset has emptied the
  // reference.
  if (!body) {
    body = target->GetComponent<engine::Rigidbody>();
    if (!body) body = target->AddComponent<engine::Rigidbody>();
  }
  body->SetKinematic(!active);
  body->SetDetectCollisions(active);
  body->SetMass(mass);
}

void TriggerActiveRigid::Reset() {
  isImpacted = false;
  ActiveRigid(false);
  if (body) engine::Destroy(*body);
  body.reset();
}

void TriggerActiveRigid::Impact() {
  // The volume and the prop's reporter can both report one crash; the first call counts and the
  // rest return here until Reset.
  if (isImpacted) return;
  isImpacted = true;
  for (const engine::Ref<engine::GameObject>& shown : interactiveGameOjects) {
    if (shown) {
      shown->SetActive(true);
    } else {
      engine::Debug::LogError(name() + " ---- the object to show is missing");
    }
  }
  if (isImpactedDestroyThis) engine::Destroy(gameObject());
}

}  // namespace Base::Brimwood
