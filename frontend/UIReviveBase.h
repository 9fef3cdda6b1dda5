// What both revive offers share: a 5 s countdown on the offer's timer (scaled time: the revive state does
// not pause the game), the rewarded video that continues the run, and the end of the run when the
// countdown runs out (GameOver and the "GameOver" interstitial). A video that finishes once the state has
// left ReviceContinue (the countdown ended the run meanwhile) changes nothing.
#pragma once

#include "core/UIAnim.h"
#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "frontend/TimerController.h"

namespace Base::Brimwood {

class UIReviveBase : public engine::Behaviour {
 public:
  engine::Ref<::Base::UIAnim> uiAnim;
  engine::Ref<engine::ui::Button> btnRevive;
  engine::Ref<::Brimwood::Core::Base::TimerController> timer;
  /// The countdown's whole seconds, rounded up.
  engine::Ref<engine::ui::Text> currentTxt;

  void Show();
  /// Not forced.
  void Hide();
  /// The timer's maximum TIME_REVIVE, reset to it and announced to its listeners.
  void SetTimeRevive();
  /// Writes the number; at 0 or less ends the run once.
  void OnTimerChanged(float value);
  /// A rewarded video "Revive"; while the offer is still counting, a video watched to the end hides it and
  /// continues the run.
  void ListenerRevive();

 protected:
  /// Starts the countdown and binds the timer and Revive; the offers call it from their enable hook.
  void StartCountdown();
  /// Unbinds the timer and every button.
  void StopCountdown();
  void Bind(const engine::Ref<engine::ui::Button>& button, void (UIReviveBase::*action)());
  template <class Offer>
  void Bind(const engine::Ref<engine::ui::Button>& button, void (Offer::*action)()) {
    Bind(button, static_cast<void (UIReviveBase::*)()>(action));
  }
  static void SetShown(const engine::Ref<engine::ui::Button>& button, bool shown);

  /// The run goes on after a paid video.
  virtual void Revived() = 0;
  /// The offer's own part of the run's end, after GameOver and the interstitial.
  virtual void Expired() = 0;

 private:
  engine::ScopedConnection timerChanged_;
  std::vector<engine::ScopedConnection> buttons_;
};

}  // namespace Base::Brimwood
