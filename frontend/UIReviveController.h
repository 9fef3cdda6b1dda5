// The Dodi Dere revive offer, opened when the free respawns are used up: a video brings three more
// respawns and puts the car back at once; when the countdown runs out the run fails and the offer turns
// into the failure panel with Home and Restart.
#pragma once

#include "frontend/UIReviveBase.h"

namespace Base::Brimwood {

class UIReviveController : public UIReviveBase {
 public:
  engine::Ref<engine::ui::Button> btnHome;
  engine::Ref<engine::ui::Button> btnRestart;

  /// Starts the countdown with Revive shown, Home and Restart hidden, and binds the three buttons.
  void OnEnable() override;
  void OnDisable() override;

  void ListenerHome();
  /// The Restart state and the level again; the car is stopped first.
  void ListenerRestart();

 protected:
  /// ADD_RESPAWN more respawns, one spent at once at the last save point, control back and Play.
  void Revived() override;
  /// The failure panel, the engine off, and the level's failure events.
  void Expired() override;
};

}  // namespace Base::Brimwood
