#include "core/UIAnim.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/UIAnimManager.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Tweens.h"

namespace Base {
namespace {

std::vector<engine::Ref<UIAnim>>* RegistryOf(NavigationType navigation) {
  switch (navigation) {
    case NavigationType::Screen:
      return &UIAnimManager::ScreenList;
    case NavigationType::Popup:
      return &UIAnimManager::PopupList;
    case NavigationType::None:
      break;
  }
  return nullptr;
}

}  // namespace

void UIAnim::Awake() {
  rectTransform = dynamic_cast<engine::ui::RectTransform*>(&transform());
  if (animationIn == AnimType::FadeIn || animationOut == AnimType::FadeOut) {
    engine::ui::CanvasGroup* group = GetComponent<engine::ui::CanvasGroup>();
    canvasGroup = group != nullptr ? group : &gameObject().AddComponent<engine::ui::CanvasGroup>();
  }
  SetStatus(UIAnimStatus::IsHide);
}

void UIAnim::Start() {
  if (playAnimAtStart) {
    Show();
  } else if (status_ == UIAnimStatus::IsHide) {
    // A show requested before the first frame (by a controller's own Start) must not be put away.
    SetActive(false);
  }
}

void UIAnim::OnDestroy() {
  for (auto* list : {&UIAnimManager::ScreenList, &UIAnimManager::PopupList}) {
    std::erase_if(*list, [this](const engine::Ref<UIAnim>& entry) { return !entry || entry.get() == this; });
  }
}

void UIAnim::SetStatus(UIAnimStatus status) {
  if (status_ == status) return;
  status_ = status;
  OnAnimStatusChanged.Invoke(status);
}

bool UIAnim::OverlapsAnotherShow() const {
  const auto* registry = RegistryOf(navigation);
  if (registry == nullptr) return false;
  return std::any_of(registry->begin(), registry->end(), [this](const engine::Ref<UIAnim>& entry) {
    return entry && entry.get() != this && entry->status() == UIAnimStatus::IsShowing;
  });
}

void UIAnim::Show(Action actionOnShowStart, Action actionOnShowCompleted, Action actionOnHideCompleted) {
  if (status_ != UIAnimStatus::IsHide || OverlapsAnotherShow()) {
    engine::Debug::LogWarning(gameObject().name() + " Show " + std::string(ToString(status_)));
    return;
  }
  // Activated first: a panel built inactive wakes now, and its Awake must not undo the new status.
  SetActive(true);
  engine::Ref<UIAnim> self(this);
  SetStatus(UIAnimStatus::IsShowing);
  if (!self) return;  // an observer destroyed the panel
  if (auto* registry = RegistryOf(navigation);
      registry != nullptr &&
      std::find(registry->begin(), registry->end(), engine::Ref<UIAnim>(this)) == registry->end()) {
    registry->push_back(this);
  }
  if (canvasGroup) canvasGroup->alpha = 0;
  engine::Tweens::Complete(rectTransform);
  if (rectTransform)
    rectTransform->SetAnchoredPosition(UIAnimManager::GetPosBy(*rectTransform, positionStart));

  engine::TweenHandle tween;
  if (canvasGroup) {
    engine::Tweens::Complete(canvasGroup);
    engine::Ref<engine::ui::CanvasGroup> group = canvasGroup;
    tween = engine::Tweens::To([group] { return group ? group->alpha : 1.0f; },
                               [group](float a) {
                                 if (group) group->alpha = a;
                               },
                               1.0f, timeAnimationIn)
                .SetTarget(group);
  } else if (rectTransform) {
    engine::Ref<engine::ui::RectTransform> rt = rectTransform;
    tween = engine::Tweens::To([rt] { return rt ? rt->anchoredPosition() : engine::Vector2{}; },
                               [rt](engine::Vector2 p) {
                                 if (rt) rt->SetAnchoredPosition(p);
                               },
                               engine::Vector2{0, 0}, timeAnimationIn)
                .SetTarget(rt);
  }
  tween.SetDelay(timeDelayIn)
      .SetEase(easeIn)
      .SetUpdate(true)
      .OnStart([self, onStart = std::move(actionOnShowStart)] {
        if (!self) return;
        if (onStart) onStart();
        if (self) self->onShowStart.Invoke();
      })
      // Any step may destroy the panel (a child, an observer or a callback closing it for good): the
      // caller's callback still runs, the panel's own steps only while it exists.
      .OnComplete([self, onCompleted = std::move(actionOnShowCompleted)] {
        if (!self) return;
        self->ShowChilds();
        if (self) self->SetStatus(UIAnimStatus::IsShow);
        if (onCompleted) onCompleted();
        if (self) self->onShowCompleted.Invoke();
      });
  this->actionOnHideCompleted = std::move(actionOnHideCompleted);
}

void UIAnim::Hide(Action onCompleted, bool force) {
  if (status_ != UIAnimStatus::IsShowing && status_ != UIAnimStatus::IsShow && !force) return;
  // A running show completes (children shown, its callbacks run) before the hide takes over, so the
  // status reads IsHiding for the whole hide rather than falling back to IsShow.
  engine::Ref<UIAnim> self(this);
  CompleteAnimation();
  if (!self) return;  // the completed show's callbacks destroyed the panel
  SetStatus(UIAnimStatus::IsHiding);
  if (!self) return;

  engine::TweenHandle tween;
  if (canvasGroup) {
    engine::Ref<engine::ui::CanvasGroup> group = canvasGroup;
    tween = engine::Tweens::To([group] { return group ? group->alpha : 0.0f; },
                               [group](float a) {
                                 if (group) group->alpha = a;
                               },
                               0.0f, timeAnimationOut)
                .SetTarget(group);
  } else if (rectTransform) {
    engine::Ref<engine::ui::RectTransform> rt = rectTransform;
    const engine::Vector2 end = UIAnimManager::GetPosBy(*rt, positionOut);
    tween = engine::Tweens::To([rt] { return rt ? rt->anchoredPosition() : engine::Vector2{}; },
                               [rt](engine::Vector2 p) {
                                 if (rt) rt->SetAnchoredPosition(p);
                               },
                               end, timeAnimationOut)
                .SetTarget(rt);
  }
  tween.SetDelay(timeDelayOut)
      .SetEase(easeOut)
      .SetUpdate(true)
      .OnStart([self] {
        if (self) self->HideChilds();
      })
      .OnComplete([self, onCompleted = std::move(onCompleted)] {
        if (!self) return;
        // Taken first: a show started by an observer below hands in the callback for the next hide.
        Action once = std::exchange(self->actionOnHideCompleted, {});
        self->SetStatus(UIAnimStatus::IsHide);
        if (once) once();
        if (self) self->onHideCompleted.Invoke();
        if (onCompleted) onCompleted();
        // A callback may have shown the panel again; putting it away would leave that show invisible.
        if (self && self->status_ == UIAnimStatus::IsHide) self->SetActive(false);
      });
}

void UIAnim::CompleteAnimation() {
  engine::Tweens::Complete(canvasGroup ? engine::Ref<engine::Object>(canvasGroup)
                                       : engine::Ref<engine::Object>(rectTransform));
}

void UIAnim::CollectChildren() {
  if (!listAnimation.empty()) return;
  for (const auto& child : gameObject().children()) {
    auto* anim = child->GetComponent<UIAnim>();
    if (anim != nullptr && anim->playWithParent) listAnimation.emplace_back(anim);
  }
}

void UIAnim::ShowChilds() {
  CollectChildren();
  for (const engine::Ref<UIAnim>& child : std::vector(listAnimation)) {
    if (child) child->Show();
  }
}

void UIAnim::HideChilds() {
  CollectChildren();
  for (const engine::Ref<UIAnim>& child : std::vector(listAnimation)) {
    if (child) child->Hide();
  }
}

void UIAnim::SetActive(bool active) {
  gameObject().SetActive(active);
}

}  // namespace Base
