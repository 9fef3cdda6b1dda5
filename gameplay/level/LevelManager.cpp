/*
 * Holds the level's save points and the one reached last, and passes game state changes on to
 * derived managers. Start numbers the save points, SavePointEnter copies a number into
 * currentSavePointIndex, and the position and rotation getters resolve it again through
 * CurrentSavePoint. The numbers are list positions, so the list must not be reordered without
 * renumbering.
 */
#include "gameplay/level/LevelManager.h"

#include "core/GameStateManager.h"
#include "engine/object/World.h"
#include "gameplay/level/SavePointController.h"

namespace Base::Brimwood {

void LevelManager::Awake() {
  // A later manager leaves Instance alone while the first one is alive.
  if (!Instance) Instance = *this;
}

void LevelManager::OnEnable() {
  // The handler captures this, so the connection lasts only while the object is enabled. It calls
  // the virtual method, which lets a derived manager react without subscribing; an override of
  // OnEnable has to call this one.
  stateSubscription_ = GameStateManager::OnGameStateChanged.Add(
      [this](GameState current, GameState last, const std::any& data) {
        OnGameStateChanged(current, last, data);
      });
}

void LevelManager::OnDisable() {
  stateSubscription_.Disconnect();
}

void LevelManager::OnDestroy() {
  if (LevelManager* live = Instance.get(); live != nullptr && live != this)
    engine::Destroy(live->gameObject());
}

void LevelManager::Start() {
  GetSavePoints();
}

void LevelManager::SavePointEnter(SavePointController& savePoint) {
  savePoint.SetActiveCollider(false);
  currentSavePointIndex = savePoint.savePointIndex;
}

void LevelManager::GetSavePoints() {
  savePoints.clear();
  for (SavePointController* savePoint : GetComponentsInChildren<SavePointController>()) {
    // The list size before the append is the new index: the first save point gets 0, the second 1.
    savePoint->savePointIndex = static_cast<std::int32_t>(savePoints.size());
    savePoints.emplace_back(savePoint);
  }
}

SavePointController* LevelManager::CurrentSavePoint() const {
  // With 3 save points, 0 to 2 pass, while -1 (none reached yet) and 3 give null. The getters
  // below then fall back to their defaults.
  if (currentSavePointIndex < 0 || currentSavePointIndex >= static_cast<std::int32_t>(savePoints.size()))
    return nullptr;
  return savePoints[static_cast<std::size_t>(currentSavePointIndex)].get();
}

bool LevelManager::HasCurrentSavePoint() const {
  return CurrentSavePoint() != nullptr;
}

engine::Vector3 LevelManager::GetCurrentSavePointPosition() const {
  const SavePointController* savePoint = CurrentSavePoint();
  return savePoint ? savePoint->transform().position() : engine::Vector3{};
}

engine::Quaternion LevelManager::GetCurrentSavePointRotation() const {
  const SavePointController* savePoint = CurrentSavePoint();
  return savePoint ? savePoint->transform().rotation() : engine::Quaternion::identity();
}

void LevelManager::ActiveBlocker(bool isActive) {
  if (blocker) blocker->SetActive(isActive);
}

}  // namespace Base::Brimwood
