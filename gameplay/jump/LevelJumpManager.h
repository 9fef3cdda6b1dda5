// The car jump level's manager: its start volume starts the countdown, its end volume (the ramp's end)
// starts the jump, measured from that volume's position. Every landing opens the next jump level.
#pragma once

#include <any>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "gameplay/level/LevelManager.h"

namespace Base::Brimwood {

class LevelJumpManager : public LevelManager {
 public:
  /// The end volume's object; the jump distance is measured from its position.
  engine::Ref<engine::GameObject> triggerEnd;

  /// The live level manager when it is a jump level's, else nullptr.
  static LevelJumpManager* Current();

  engine::GameObject* TriggerEnd() const { return triggerEnd.get(); }
  void TriggerEnd(engine::GameObject* end) { triggerEnd = end; }

  void OnGameStateChanged(GameState current, GameState last, const std::any& data) override;

  /// The car reached the start volume: the countdown runs and shows, and the player stays in the car.
  void OnTriggerStartEnter();
  /// The car left the ramp's end at `endObject`: the countdown stops and the jump is measured.
  void OnTriggerEndEnter(engine::GameObject& endObject);

 private:
  /// Raises the highest reached jump level to the next one after a landing on the highest so far.
  static void UnlockNextLevel();
};

}  // namespace Base::Brimwood
