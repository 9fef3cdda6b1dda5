#include "core/UILoading.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/app/Random.h"
#include "engine/localization/Localization.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/resources/Resources.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Format.h"

namespace Base {
namespace {

constexpr float kFillBeforeHide = 0.5f;

/// The bar value is also its duration in seconds, so anything but a finite non-negative number would
/// leave the bar unreadable or its callback waiting for good: such a value empties the bar at once.
float UsableBarValue(float value) {
  if (std::isfinite(value) && value >= 0) return value;
  engine::Debug::LogWarning("[UILoading] bar value " + engine::ui::Format::Number(value, "") +
                            " is not a progress; using 0");
  return 0;
}

}  // namespace

void UILoading::Awake() {
  instance = this;
  if (!anim) anim = GetComponent<UIAnim>();
  if (tipTricks.empty()) {
    if (auto tips = engine::Resources::LoadJson("settings/loadingTips"); tips && tips->contains("tips")) {
      for (const auto& key : (*tips)["tips"]) {
        if (key.is_string()) tipTricks.push_back(key.get<std::string>());
      }
    }
  }
}

void UILoading::OnDestroy() {
  if (instance.get() == this) instance.reset();
}

std::string UILoading::TipTrick() {
  UILoading* overlay = instance.get();
  if (overlay == nullptr || overlay->tipTricks.empty())
    return engine::Localization::Get("loading.pleaseWait");
  const auto count = static_cast<int>(overlay->tipTricks.size());
  return engine::Localization::Get(
      overlay->tipTricks[static_cast<std::size_t>(engine::Random::Range(0, count))]);
}

void UILoading::AnimateBar(float value, float duration, Action onDone) {
  engine::Ref<engine::ui::Image> bar = imageFill;
  if (!bar) {
    if (onDone) onDone();
    return;
  }
  // A value above 1 runs on past the full bar, only to take longer.
  engine::Tweens::To([bar] { return bar ? bar->fillAmount : 0.0f; },
                     [bar](float v) {
                       if (bar) bar->fillAmount = std::clamp(v, 0.0f, 1.0f);
                     },
                     value, duration)
      .SetUpdate(true)
      .SetTarget(bar)
      .OnComplete(std::move(onDone));
}

void UILoading::Show(Action onDone, float value, std::string status) {
  UILoading* overlay = instance.get();
  if (overlay == nullptr) return;
  if (overlay->imageBackground && !overlay->sprites.empty()) {
    const auto count = static_cast<int>(overlay->sprites.size());
    overlay->imageBackground->sprite = overlay->sprites[static_cast<std::size_t>(indexSprite % count)];
  }
  ++indexSprite;
  engine::Tweens::Kill(overlay->imageFill);
  if (overlay->imageFill) overlay->imageFill->fillAmount = 0;
  if (status.empty()) status = TipTrick();
  auto process = [onDone = std::move(onDone), value, status = std::move(status)] {
    SetProcess(onDone, value, status);
  };
  engine::Ref<UIAnim> anim = overlay->anim;
  // Left to finish, a hide under way would put the overlay away after the callback, so the next load
  // would run with no loading screen: it ends now and the overlay shows again.
  if (anim && anim->status() == UIAnimStatus::IsHiding) anim->CompleteAnimation();
  // A second show while the overlay is up would be refused by the animator and leave `onDone` unrun.
  if (!anim || anim->status() != UIAnimStatus::IsHide) {
    process();
    return;
  }
  anim->Show({}, std::move(process));
}

void UILoading::SetProcess(Action onDone, float value, std::string status) {
  UILoading* overlay = instance.get();
  if (overlay == nullptr) return;
  engine::Tweens::Kill(overlay->imageFill);
  if (status.empty()) status = TipTrick();
  if (overlay->status) overlay->status->SetText(std::move(status));
  value = UsableBarValue(value);
  overlay->AnimateBar(value, value, std::move(onDone));
}

void UILoading::Hide() {
  UILoading* overlay = instance.get();
  if (overlay == nullptr || !overlay->anim || overlay->anim->status() == UIAnimStatus::IsHide) return;
  engine::Tweens::Kill(overlay->imageFill);
  engine::Ref<UIAnim> anim = overlay->anim;
  auto hide = [anim] {
    if (anim) anim->Hide();
  };
  if (overlay->imageFill && overlay->imageFill->fillAmount == 1.0f) {
    hide();
  } else {
    overlay->AnimateBar(1, kFillBeforeHide, hide);
  }
}

}  // namespace Base
