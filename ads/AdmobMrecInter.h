// A medium rectangle shown full-screen in place of an interstitial: a panel fades in over the game, the
// rectangle shows on it with a countdown, and once the countdown is over a close button lets the player
// go back (having watched it to the end counts as a success). The game is paused meanwhile. Scene
// assembly may bind the panel; otherwise it is built on the root canvas, and without one (headless) the
// ad closes itself when its countdown ends.
#pragma once

#include <string>

#include "ads/AdmobMrec.h"
#include "engine/event/Connection.h"
#include "engine/object/Ref.h"

namespace engine {
class GameObject;
namespace ui {
class Button;
class CanvasGroup;
class Text;
}  // namespace ui
}  // namespace engine

namespace Base::Ads {

class AdmobMrecInter final : public AdmobMrec {
 public:
  engine::Ref<engine::ui::CanvasGroup> content;
  /// Seconds of countdown before the close button shows.
  int timeEnableClose = 5;
  engine::Ref<engine::ui::Text> timeEnableCloseStatus;
  engine::Ref<engine::ui::Button> closeButton;

  AdmobMrecInter() : AdmobMrec("ADMOB MREC", AdType::MrecInter) {}

  void Start() override;
  void OnDestroy() override;
  /// Shows the rectangle full-screen; `onSuccess` hears ShowSuccess at the close when the countdown of
  /// `timeClose` seconds was watched to its end, Close otherwise, and ShowNotAvailable when nothing loads.
  void CheckToShow(AdCallback onSuccess, std::string placement, std::string item, int timeClose);
  void Close();
  /// Being on screen (from CheckToShow to the end of the close).
  bool showing() const { return showing_; }

 private:
  /// It shows only when asked to, never as the screens' rectangle.
  bool ShowWhenLoaded() const override { return false; }
  engine::Routine Show();
  void ShowAdAndCountdownToClose();
  engine::Routine Countdown(int seconds);
  engine::Routine Closing();
  /// Binds the panel scene assembly left out, built on the root canvas.
  void BindPanel();
  void SetLabel(const std::string& text);
  void SetCloseShown(bool shown);
  engine::Routine Fade(float to, float seconds);

  AdCallback onShowSuccess_;
  engine::RoutineHandle countdown_;
  bool countedDown_ = false;
  bool showing_ = false;
  bool closing_ = false;
  engine::Ref<engine::GameObject> builtPanel_;
  engine::ScopedConnection closeClicked_;
};

}  // namespace Base::Ads
