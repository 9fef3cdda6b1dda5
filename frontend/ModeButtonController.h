// A button of the mode selection: shows whether its mode is unlocked (play text, or the unlock text and a
// lock), logs every press and leaves the rest to the mode's own button. Bound only when enabled in Main.
#pragma once

#include "data/catalogue/ModeData.h"
#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Base::Brimwood {

class ModeButtonController : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Button> btn;
  ModeData::ModeType modeType = ModeData::ModeType::None;
  engine::Ref<engine::GameObject> descriptionPlay;
  engine::Ref<engine::GameObject> descriptionUnlock;
  engine::Ref<engine::GameObject> imgLockGO;
  engine::Ref<engine::ui::Text> descriptionUnlockTxt;

  /// Whether the player's entry for the mode exists and is unlocked.
  virtual bool IsGameModeUnlocked();
  /// Logs "screen_mode_click" with the mode's "button" value; the modes add what a press does.
  virtual void BtnAction();
  virtual void SetDescriptionUnlock() {}
  void SetAction();
  void OnEnable() override;
  void OnDisable() override { click_ = {}; }

 private:
  engine::ScopedConnection click_;
};

}  // namespace Base::Brimwood
