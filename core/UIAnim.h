// The show/hide animator of every panel: slides it in from a screen edge or fades it, keeps a status
// that others poll or observe, cascades to marked child panels and keeps screens (and popups) from
// starting their shows on top of each other. Show and hide tweens run on unscaled time.
#pragma once

#include <functional>
#include <vector>

#include "core/UIAnimEnums.h"
#include "engine/event/ActionList.h"
#include "engine/event/Event.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"

namespace Base {

class UIAnim : public engine::Behaviour {
 public:
  using Action = std::function<void()>;

  NavigationType navigation = NavigationType::None;
  /// The nearest parent UIAnim shows and hides this panel with itself.
  bool playWithParent = true;
  /// Show on the first Start; otherwise the panel puts itself away then.
  bool playAnimAtStart = false;
  /// Fired with the new status on every real change.
  engine::Event<UIAnimStatus> OnAnimStatusChanged;

  AnimType animationIn = AnimType::SlideIn;
  engine::Ease easeIn = engine::Ease::OutCubic;
  MovePosition positionStart = MovePosition::BottomScreenEdge;
  float timeAnimationIn = 0.25f;
  float timeDelayIn = 0;
  engine::ActionList onShowStart;
  engine::ActionList onShowCompleted;

  AnimType animationOut = AnimType::SlideOut;
  engine::Ease easeOut = engine::Ease::InCubic;
  MovePosition positionOut = MovePosition::BottomScreenEdge;
  float timeAnimationOut = 0.175f;
  float timeDelayOut = 0;
  engine::ActionList onHideCompleted;

  engine::Ref<engine::ui::RectTransform> rectTransform;
  /// Present only on fading panels; its presence, not animationIn, makes the panel fade.
  engine::Ref<engine::ui::CanvasGroup> canvasGroup;
  /// Handed to Show; run once by the next completed hide.
  Action actionOnHideCompleted;
  /// The child panels that play with this one, cached on first use.
  std::vector<engine::Ref<UIAnim>> listAnimation;

  UIAnimStatus status() const { return status_; }
  bool isAnimation() const { return status_ == UIAnimStatus::IsShowing || status_ == UIAnimStatus::IsHiding; }

  /// Shows a hidden panel; refused with a warning ("<name> Show <status>") when it is not hidden or
  /// another panel of its registry is showing. A refused show never runs its callbacks.
  void Show(Action actionOnShowStart = {}, Action actionOnShowCompleted = {},
            Action actionOnHideCompleted = {});
  void SetShow() { Show(); }
  /// Hides a showing or shown panel (any panel with `force`). A show still running completes first.
  void Hide(Action onCompleted = {}, bool force = false);
  void SetHide(bool force) { Hide({}, force); }
  /// Jumps a running show or hide to its end; its completion steps run as they would have.
  void CompleteAnimation();
  void ShowChilds();
  void HideChilds();
  void SetActive(bool active);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void SetStatus(UIAnimStatus status);
  bool OverlapsAnotherShow() const;
  void CollectChildren();

  UIAnimStatus status_ = UIAnimStatus::IsHide;
};

}  // namespace Base
