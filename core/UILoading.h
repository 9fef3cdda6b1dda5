// The full-screen loading overlay: a progress bar, a background picture that changes with every show and
// a tip line. Reached through class-wide operations that do nothing while no overlay exists; the latest
// overlay created is the one they drive.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/UIAnim.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Base {

class UILoading : public engine::Behaviour {
 public:
  using Action = std::function<void()>;

  /// Taken from the overlay's own object when not set.
  engine::Ref<UIAnim> anim;
  engine::Ref<engine::ui::Image> imageFill;
  engine::Ref<engine::ui::Image> imageBackground;
  /// Background sprite names, used in turn; with none the background is left as it is.
  std::vector<std::string> sprites;
  engine::Ref<engine::ui::Text> status;
  /// Localisation keys of the tips; read from "settings/loadingTips.json" when none are set.
  std::vector<std::string> tipTricks;

  static inline engine::Ref<UILoading> instance;
  /// The next background picture, taken modulo the number of pictures.
  static inline int indexSprite = 0;

  /// Shows the overlay with an empty bar; once it is up, SetProcess(onDone, value, status). An overlay
  /// already up (or going) skips the show and goes straight to SetProcess; one still hiding is put away
  /// at once and shown again.
  static void Show(Action onDone, float value, std::string status);
  /// Writes `status` (a tip when empty) and animates the bar to `value` over `value` seconds of unscaled
  /// time; then runs `onDone`. The fill stays within 0–1 (3 looks full after a second and ends after
  /// three); NaN, infinite or negative values are logged and taken as 0.
  static void SetProcess(Action onDone, float value, std::string status);
  /// Fills the bar (0.5 s unless it is full) and hides the overlay; nothing when it is hidden.
  static void Hide();
  /// A random tip in the current language, or "Loading... please wait!" when there are none.
  static std::string TipTrick();

  void Awake() override;
  void OnDestroy() override;

 private:
  void AnimateBar(float value, float duration, Action onDone);
};

}  // namespace Base
