// The short notice and loading overlay of the ads ("Video not ready, please try again...!", "Time to show
// ADs... please wait!"): shown over everything for a number of seconds of game time, so the countdown stands
// still while an ad pauses the game. The latest toast created shows the ads manager's notices.
#pragma once

#include <string>

#include "engine/event/Connection.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Base::Ads {

class AdsToast final : public engine::Behaviour {
 public:
  /// Seconds the overlay fades in and out over, on unscaled time.
  static constexpr float kFadeIn = 0.25f;
  static constexpr float kFadeOut = 0.125f;

  // Set by scene assembly; the first three are found as the table of the component says when empty.
  engine::Ref<engine::GameObject> content;
  engine::Ref<engine::Transform> contentTransform;
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  engine::Ref<engine::GameObject> loadingObject;
  engine::Ref<engine::ui::Text> message;
  bool isToUpperCase = false;
  engine::Ref<engine::ui::Slider> loadingSlider;
  /// Seconds left before the overlay hides itself.
  float elapsedTime = 0;

  static inline engine::Ref<AdsToast> instance;

  void Awake() override;
  void OnDestroy() override;

  /// Without a toast, the warning "AdsToast NULL".
  static void ShowNotice(const std::string& text, float durationAutoHide);
  static void ShowLoading(const std::string& text, float durationAutoHide);
  static void HideLoading();

  /// From any thread: an empty text does nothing; otherwise the overlay shows it for `duration` seconds.
  void Show(const std::string& text, float duration);
  void Hide();
  /// The overlay is up (or fading in).
  bool shown() const;

 private:
  static engine::Routine ShowRoutine(engine::Ref<AdsToast> toast, std::string text, float duration);
  static engine::Routine Countdown(engine::Ref<AdsToast> toast);

  engine::ScopedConnection notice_, loading_, hideLoading_;
};

}  // namespace Base::Ads
