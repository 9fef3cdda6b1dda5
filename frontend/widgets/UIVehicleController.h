// The respawn counter beside the vehicle controls: "X" and the free respawns left, with its icon shown
// while any are left. It follows the session while enabled, so a panel shown again never reads stale.
#pragma once

#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace Base::Brimwood {

class UIVehicleController : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> respawnIcon;
  engine::Ref<engine::ui::Text> amountRespawnTxt;

  /// Subscribes to the session's respawns and writes the count now.
  void OnEnable() override;
  void OnDisable() override { respawn_ = {}; }
  /// Rewrites the count and shows the icon only while respawns are left; nothing without a session.
  void OnRespawn();

 private:
  engine::ScopedConnection respawn_;
};

}  // namespace Base::Brimwood
