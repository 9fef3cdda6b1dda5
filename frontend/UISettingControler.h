// The settings panel: back to the pause popup while a level runs, and the remove-ads purchase and restore
// buttons, the purchase button shown only while ads are on. The medium-rectangle ad stands beside it.
#pragma once

#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

namespace Base::Brimwood {

class UISettingControler : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::Button> backBtn;
  engine::Ref<engine::ui::Button> iapRestoreBtn;
  engine::Ref<engine::ui::Button> iapNoAdsBtn;

  /// In any state but None: the medium rectangle, Back bound, ShowButtons().
  void OnEnable() override;
  /// Hides the medium rectangle (banner not shown) and unbinds Back.
  void OnDisable() override;

  /// The remove-ads button only while ads are on (neither VIP nor removed ads).
  void ShowButtons();
  /// In Ready, Play or Pause: the current mode's pause popup.
  void ListenerBack();
  /// A purchase or restore went through: the buttons again after 0.2 s of unscaled time.
  void PurchaseNoAdsSuccess();
  void RestoreSuccess();

 private:
  void ShowButtonsLater();

  engine::ScopedConnection back_;
};

}  // namespace Base::Brimwood
