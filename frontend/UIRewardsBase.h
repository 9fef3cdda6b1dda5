// The base of the Special City reward offers that end a period: Yes and No close the offer, and so does
// its own timer after SPCITY_UI_REWARD_TIME_REMAIN seconds (as No); closing starts the next period. The
// period timer stands still while an offer is open.
#pragma once

#include "core/UIAnim.h"
#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Button.h"

namespace Base::Brimwood {

class UIRewardsBase : public engine::Behaviour {
 public:
  engine::Ref<UIAnim> _uiAnim;
  engine::Ref<engine::ui::Button> btnYes;
  engine::Ref<engine::ui::Button> btnNo;
  /// Seconds before the offer declines itself.
  float timeRemain = 0;

  /// Binds the buttons, starts the offer's timer and stops the period's (any state but None).
  void OnEnable() override;
  void OnDisable() override;
  /// The offer's timer (scaled: it waits while an ad holds the game).
  void Update() override;

  /// Both close the offer here.
  virtual void YesAction();
  virtual void NoAction();
  /// Hides the offer and starts the next period (Play, the period timer running from a fresh period).
  /// Its buttons and timer stop at once, so a second press while it hides does nothing.
  void ClosePopup();

 protected:
  /// Whether the offer still takes a choice: shown, and not closed yet.
  bool IsOpen() const { return open_; }

 private:
  void Unbind();

  bool open_ = false;
  engine::ScopedConnection yes_;
  engine::ScopedConnection no_;
};

}  // namespace Base::Brimwood
