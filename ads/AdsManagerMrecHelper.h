// Put on a panel that covers the medium rectangle: when the panel starts showing (or is shown) the
// rectangle goes away, and the small banner is not brought back.
#pragma once

#include "core/UIAnim.h"
#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Base::Ads {

class AdsManagerMrecHelper final : public engine::Behaviour {
 public:
  /// The panel animation of its own object.
  engine::Ref<UIAnim> uiAnim;

  void Awake() override;
  /// Listens to the panel's status while enabled.
  void OnEnable() override;
  void OnDisable() override;

  /// The ads manager's HideMrec(false).
  void HideMRec();

 private:
  void TakeAnim();

  engine::ScopedConnection status_;
};

}  // namespace Base::Ads
