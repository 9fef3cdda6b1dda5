// The level scene's registry of save points: which one the car reached last and where it respawns. The
// ramp mode derives its level manager from it.
#pragma once

#include <any>
#include <cstdint>
#include <vector>

#include "core/GameState.h"
#include "engine/event/Connection.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Base::Brimwood {

class SavePointController;
class VirtualCameraController;

class LevelManager : public engine::Behaviour {
 public:
  /// The live level manager (the first created).
  static inline engine::Ref<LevelManager> Instance;

  /// The level's save points in hierarchy order; an index is a position in this list.
  std::vector<engine::Ref<SavePointController>> savePoints;
  /// The barrier ActiveBlocker shows or hides.
  engine::Ref<engine::GameObject> blocker;
  /// The last save point reached; -1 before any.
  std::int32_t currentSavePointIndex = -1;
  engine::Ref<VirtualCameraController> CMVirtualController;

  std::int32_t CurrentSavePointIndex() const { return currentSavePointIndex; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  /// Collects the save points.
  void Start() override;

  virtual void OnGameStateChanged(GameState /*current*/, GameState /*last*/, const std::any& /*data*/) {}
  /// A save point was reached: its trigger goes off (each counts once) and it becomes the current one.
  virtual void SavePointEnter(SavePointController& savePoint);

  /// Every active save point among the children, numbered 0, 1, 2, … in hierarchy order.
  void GetSavePoints();
  /// The world position and rotation of the current save point; the origin and no rotation before any.
  engine::Vector3 GetCurrentSavePointPosition() const;
  engine::Quaternion GetCurrentSavePointRotation() const;
  /// Whether a save point has been reached (and so has a place to respawn at).
  bool HasCurrentSavePoint() const;
  void ActiveBlocker(bool isActive);

 private:
  SavePointController* CurrentSavePoint() const;

  engine::ScopedConnection stateSubscription_;
};

}  // namespace Base::Brimwood
