/*
 * Shows one overlay for ad notices and loading messages and takes it down after a countdown or on
 * request. AdNotice events reach the static methods, which look up `instance` and hand over to
 * Show or Hide. Show queues ShowRoutine on the main-thread dispatcher; that sets the text, starts
 * the fade-in and queues Countdown, which ends in Hide. The routines share `elapsedTime`, so a
 * later message resets the time the countdown works through. They hold the toast by Ref and test
 * it after each wait, because it can be destroyed while they are suspended.
 */
#include "ads/AdsToast.h"

#include <utility>

#include "ads/AdNotice.h"
#include "core/MainThreadDispatcher.h"
#include "core/StringExtend.h"
#include "engine/app/Time.h"
#include "engine/log/Debug.h"
#include "engine/tween/Tweens.h"

namespace Base::Ads {
namespace {

// Moves the group's alpha to `to` and then runs `done`, if given. The group is also the tween's
// target, so the Kill at the start stops an earlier fade that would otherwise pull alpha the other
// way.
void Fade(engine::ui::CanvasGroup& group, float to, float duration, std::function<void()> done = {}) {
  const engine::Ref<engine::ui::CanvasGroup> target(group);
  engine::Tweens::Kill(engine::Ref<engine::Object>(group));
  auto tween = engine::Tweens::To([target] { return target ? target->alpha : 0.0f; },
                                  [target](float v) {
                                    if (target) target->alpha = v;
                                  },
                                  to, duration)
                   .SetUpdate(true)
                   .SetTarget(engine::Ref<engine::Object>(group));
  if (done) tween.OnComplete(std::move(done));
}

}  // namespace

void AdsToast::Awake() {
  instance = *this;
  // The transform is resolved first because the group and the content below are both found through
  // it.
  if (!contentTransform && transform().childCount() > 0) contentTransform = transform().GetChild(0);
  if (!canvasGroup && contentTransform) {
    if (auto* group = contentTransform->gameObject().GetComponent<engine::ui::CanvasGroup>())
      canvasGroup = *group;
  }
  if (!content && contentTransform) content = contentTransform->gameObject();
  if (canvasGroup) canvasGroup->alpha = 0;
  if (content) content->SetActive(false);
  if (loadingSlider) loadingSlider->SetValueWithoutNotify(0);
  // The handlers capture no toast: the static methods look up `instance` when a notice arrives.
  notice_ = AdNotice::OnNotice.Add([](const std::string& text, float seconds) { ShowNotice(text, seconds); });
  loading_ =
      AdNotice::OnLoading.Add([](const std::string& text, float seconds) { ShowLoading(text, seconds); });
  hideLoading_ = AdNotice::OnHideLoading.Add([] { HideLoading(); });
}

void AdsToast::OnDestroy() {
  notice_ = {};
  loading_ = {};
  hideLoading_ = {};
}

void AdsToast::ShowNotice(const std::string& text, float durationAutoHide) {
  AdsToast* toast = instance.get();
  if (toast == nullptr) {
    engine::Debug::LogWarning("AdsToast NULL");
    return;
  }
  if (toast->loadingObject) toast->loadingObject->SetActive(false);
  toast->Show(text, durationAutoHide);
}

void AdsToast::ShowLoading(const std::string& text, float durationAutoHide) {
  AdsToast* toast = instance.get();
  if (toast == nullptr) {
    engine::Debug::LogWarning("AdsToast NULL");
    return;
  }
  if (toast->loadingObject) toast->loadingObject->SetActive(true);
  toast->Show(text, durationAutoHide);
}

void AdsToast::HideLoading() {
  AdsToast* toast = instance.get();
  if (toast == nullptr) {
    engine::Debug::LogWarning("AdsToast NULL");
    return;
  }
  toast->Hide();
}

void AdsToast::Show(const std::string& text, float duration) {
  if (text.empty()) return;
  try {
    MainThreadDispatcher::Enqueue(ShowRoutine(engine::Ref<AdsToast>(*this), text, duration));
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
    Hide();
  }
}

engine::Routine AdsToast::ShowRoutine(engine::Ref<AdsToast> toast, std::string text, float duration) {
  if (!toast) co_return;
  toast->elapsedTime = duration;
  co_await engine::EndOfFrame{};
  if (!toast) co_return;
  // Activated before the text is set, because the label is only written while it is active in the
  // hierarchy.
  if (toast->content) toast->content->SetActive(true);
  try {
    if (engine::ui::Text* label = toast->message.get(); label && label->gameObject().activeInHierarchy())
      label->SetText(toast->isToUpperCase ? StringExtend::ToUpper(text) : text);
  } catch (const std::exception& e) {
    engine::Debug::LogException(e);
  }
  co_await engine::EndOfFrame{};
  if (!toast) co_return;
  if (engine::ui::CanvasGroup* group = toast->canvasGroup.get()) Fade(*group, 1, kFadeIn);
  MainThreadDispatcher::Enqueue(Countdown(toast));
}

engine::Routine AdsToast::Countdown(engine::Ref<AdsToast> toast) {
  if (!toast) co_return;
  if (engine::ui::Slider* slider = toast->loadingSlider.get())
    engine::Tweens::Kill(engine::Ref<engine::Object>(*slider));
  while (toast) {
    if (toast->elapsedTime <= 0) {
      toast->Hide();
      co_return;
    }
    // Scaled: a game paused by an ad holds the countdown.
    const float step = engine::Time::deltaTime();
    toast->elapsedTime -= step;
    engine::ui::Slider* slider = toast->loadingSlider.get();
    // The test for time left keeps the division below away from zero: with 2 s left and a step of
    // 0.5 s, 1.5 s remain and the slider gains about 0.33.
    if (slider && slider->gameObject().activeInHierarchy() && toast->elapsedTime > 0)
      slider->SetValue(slider->value() + step / toast->elapsedTime);
    co_await engine::NextFrame{};
  }
}

void AdsToast::Hide() {
  engine::GameObject* shownContent = content.get();
  // Nothing to do when the content is missing or already off, which also covers a countdown that
  // ends after HideLoading.
  if (shownContent == nullptr || !shownContent->activeSelf()) return;
  // Captured as a Ref instead of `this`: `finish` may run kFadeOut seconds later, when the toast
  // can be gone.
  const engine::Ref<AdsToast> self(*this);
  auto finish = [self] {
    if (!self) return;
    if (engine::ui::Slider* slider = self->loadingSlider.get();
        slider && slider->gameObject().activeInHierarchy()) {
      engine::Tweens::Kill(engine::Ref<engine::Object>(*slider));
      slider->SetValueWithoutNotify(0);
    }
    if (self->content) self->content->SetActive(false);
  };
  engine::ui::CanvasGroup* group = canvasGroup.get();
  if (group == nullptr) {
    finish();
    return;
  }
  engine::Tweens::Complete(engine::Ref<engine::Object>(*group));
  Fade(*group, 0, kFadeOut, finish);
}

bool AdsToast::shown() const {
  const engine::GameObject* shownContent = content.get();
  return shownContent != nullptr && shownContent->activeSelf();
}

}  // namespace Base::Ads
