// The Car Jump revive offer, opened when the jump countdown runs out: a video puts REVIVE_TIME_BONUS
// seconds back on the countdown; when the offer's own countdown runs out the run fails and Skip remains.
// The medium-rectangle ad stands beside it.
#pragma once

#include "frontend/UIReviveBase.h"

namespace Base::Brimwood {

class UIReviveJumpModeController : public UIReviveBase {
 public:
  engine::Ref<engine::ui::Button> btnSkip;

  /// In any state but None: the medium rectangle, the countdown with Revive shown and Skip hidden.
  void OnEnable() override;
  /// Hides the medium rectangle (banner not shown) and unbinds.
  void OnDisable() override;

  /// Hides the offer and ends the run (GameOver, unless it already is).
  void ListenerSkip();

 protected:
  void Revived() override;
  void Expired() override;
};

}  // namespace Base::Brimwood
