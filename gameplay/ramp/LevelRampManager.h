// The ramp level's save point registry: save point 0 is the start line, which starts the main mission;
// later ones are checkpoints with a banner. On Complete it opens the next level.
#pragma once

#include <vector>

#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/vehicle/Route.h"
#include "gameplay/level/LevelManager.h"

namespace Base::Brimwood {

class LevelRampManager : public LevelManager {
 public:
  /// The routes among the level's children, for the wrong-way check.
  std::vector<engine::Ref<engine::Route>> waypointContainers;

  /// The save points, then the routes.
  void Start() override;
  void OnGameStateChanged(GameState current, GameState last, const std::any& data) override;
  void SavePointEnter(SavePointController& savePoint) override;

  /// The route whose first waypoint is `firstWaypoint`, or nullptr.
  engine::Route* GetWaypointsContainer(const engine::Transform& firstWaypoint) const;

 private:
  /// Raises the highest reached level to the next one after completing the highest so far.
  static void UnlockNextLevel();
};

}  // namespace Base::Brimwood
