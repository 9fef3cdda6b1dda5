// The Special City's wait screen at the end of a period when an interstitial is due: it counts
// SPCTIY_TIME_WAIT_COMPLETE seconds down ("Ads shows in 3s..."), then asks for the interstitial and
// completes the period; on Complete it hides itself.
#pragma once

#include <any>

#include "core/GameState.h"
#include "core/UIAnim.h"
#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace Base::Brimwood {

class UIWaitCompleteSPCityController : public engine::Behaviour {
 public:
  engine::Ref<UIAnim> _uiAnim;
  /// Seconds left before the interstitial.
  float counterTime = 0;
  engine::Ref<engine::ui::Text> txtTimeShowAds;

  /// The localisation key of the countdown text; {0} is the whole seconds left, rounded up.
  static constexpr const char* kCountdownKey = "spcity.adsIn";

  /// In WaitComplete of a Special City session: listens to the state and starts the countdown.
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  /// The countdown from SPCTIY_TIME_WAIT_COMPLETE as it is now (the remote setting may have changed it).
  void ResetTime();
  /// Counts down and writes the text; at 0 asks for the "EndSessionSPCity" interstitial and completes.
  void UpDateCounterTime();

 private:
  void OnGameStateChanged(GameState current);
  /// "Ads shows in 3s..." with the whole seconds left, rounded up.
  void WriteText();

  engine::ScopedConnection stateSubscription_;
};

}  // namespace Base::Brimwood
