// The in-game pause popup of each mode: Home, Resume and Restart, bound while the game is paused. The
// popup animates on unscaled time while the game's time scale is 0; every way out sets the time scale
// back to 1 before anything else runs, so nothing that follows (a state listener, a scene load) runs frozen.
#pragma once

#include "core/UIAnim.h"
#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

namespace Base::Brimwood {

class UIPauseBase : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Button> btnHome;
  engine::Ref<engine::ui::Button> btnResume;
  engine::Ref<engine::ui::Button> btnRestart;
  engine::Ref<::Base::UIAnim> UIAnim;

  /// Binds the buttons when enabled in Pause.
  void OnEnable() override;
  void OnDisable() override;

  /// Time scale 1, the popup hidden, the car stopped, then the menu.
  virtual void ListenerHome();
  /// Play (which restores the time scale) and the popup hidden.
  virtual void ListenerResume();
  /// Time scale 1, the Restart state, the popup hidden and the car stopped; modes with a level reload it.
  virtual void ListenerRestart();

  void AddButtonsListener();
  void RemoveButtonsListener();

 private:
  engine::ScopedConnection home_;
  engine::ScopedConnection resume_;
  engine::ScopedConnection restart_;
};

}  // namespace Base::Brimwood
