/*
 * Keeps the starting world pose of each object in a prop's hierarchy and writes it back when a
 * countdown runs out. A touch by the player's car or a wired action arms the countdown, Update
 * runs it down, and RespawnItem restores the poses and tells the listeners. The transform,
 * position and rotation lists are filled together in Awake and must stay the same length and
 * order.
 */
#include "gameplay/level/RespawnableItemController.h"

#include "core/Constant.h"
#include "engine/app/Time.h"
#include "engine/physics/Rigidbody.h"
#include "gameplay/level/PlayerContact.h"

namespace Base::Brimwood {
namespace {

// Parents are stored before their children. RespawnItem writes world poses in this order, so a
// child is placed after its parent has moved.
void Collect(engine::Transform& transform, std::vector<engine::Ref<engine::Transform>>& out) {
  out.emplace_back(transform);
  for (const auto& child : transform.gameObject().children()) Collect(child->transform(), out);
}

}  // namespace

void RespawnableItemController::Awake() {
  items_.clear();
  Collect(transform(), items_);
  itemsOriginalPosition.clear();
  itemsOriginalRotation.clear();
  for (const engine::Ref<engine::Transform>& item : items_) {
    itemsOriginalPosition.push_back(item->position());
    itemsOriginalRotation.push_back(item->rotation());
  }
}

void RespawnableItemController::OnTriggerEnter(engine::Collider& other) {
  if (IsPlayer(other)) OnActivatedEvent();
}

void RespawnableItemController::OnActivatedEvent() {
  timeRespawn = Constant::TIME_RESPAWN_CRASHABLE_ITEM;
  isActivated = true;
}

void RespawnableItemController::Update() {
  if (!isActivated) return;
  timeRespawn -= engine::Time::deltaTime();
  if (timeRespawn > 0) return;
  isActivated = false;
  RespawnItem();
}

void RespawnableItemController::RespawnItem() {
  for (std::size_t i = 0; i < items_.size() && i < itemsOriginalPosition.size(); ++i) {
    engine::Transform* item = items_[i].get();
    // An empty reference is skipped, not erased, so the later indices still match their poses.
    if (item == nullptr) continue;
    item->SetPosition(itemsOriginalPosition[i]);
    item->SetRotation(itemsOriginalRotation[i]);
    // Setting a body's transform keeps its velocity: a knocked prop would come back still flying.
    if (auto* body = item->gameObject().GetComponent<engine::Rigidbody>(); body && !body->isKinematic()) {
      body->SetVelocity({});
      body->SetAngularVelocity({});
    }
  }
  for (const engine::Ref<engine::GameObject>& view : viewObjects) {
    if (view) view->SetActive(true);
  }
  timeRespawn = Constant::TIME_RESPAWN_CRASHABLE_ITEM;
  OnRespawn.Invoke();
}

}  // namespace Base::Brimwood
