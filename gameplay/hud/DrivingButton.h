// An on-screen pedal or button of the driving controls: while its button is held it drives its action,
// exactly as a bound key does.
#pragma once

#include "engine/input/DrivingInput.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine::ui {
class Selectable;
}

namespace Base::Brimwood {

/// On the object of a Selectable (a Button); the button's pressed state is the action's.
class DrivingButton : public engine::Behaviour {
 public:
  engine::DrivingAction action = engine::DrivingAction::Throttle;

  void Update() override;
  /// Lets go of the action.
  void OnDisable() override;

 private:
  void Hold(bool held);

  /// Looked up again only while there is none, so a replaced button is found.
  engine::Ref<engine::ui::Selectable> button_;
  bool held_ = false;
};

}  // namespace Base::Brimwood
