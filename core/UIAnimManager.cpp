/*
 * Works out where a sliding panel starts or ends, measured against a root rectangle kept in static
 * fields. Awake makes the newest manager the current one and fills the root from it, and GetPosBy
 * fills it again from the current manager when either reference is empty.
 */
#include "core/UIAnimManager.h"

#include <stdexcept>
#include <string>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace Base {

void UIAnimManager::FillRoot(UIAnimManager& from) {
  // Only empty references are filled, so a root that is still alive is kept.
  if (!RootTransform) RootTransform = &from.transform();
  if (!RootRectTransform) RootRectTransform = dynamic_cast<engine::ui::RectTransform*>(&from.transform());
}

void UIAnimManager::Awake() {
  if (UIAnimManager* previous = instance.get(); previous != nullptr && previous != this) {
    engine::Destroy(previous->gameObject());
  }
  instance = this;
  FillRoot(*this);
}

void UIAnimManager::OnDestroy() {
  // A replaced manager may be destroyed after its successor took over, and must not clear the
  // successor's entry.
  if (instance.get() == this) instance.reset();
}

engine::Vector2 UIAnimManager::GetPosBy(const engine::ui::RectTransform& rectTransform,
                                        MovePosition position) {
  // Both throws below end in this function's own catch, so a panel without a root still gets a
  // position.
  try {
    if (!RootTransform || !RootRectTransform) {
      if (!instance) throw std::runtime_error("there is no UIAnimManager in the scene");
      FillRoot(*instance);
    }
    // Answered before the rectangle is required, since this case needs no sizes.
    if (position == MovePosition::ParentPosition) {
      return RootRectTransform ? RootRectTransform->anchoredPosition() : engine::Vector2{0, 0};
    }
    if (!RootRectTransform) throw std::runtime_error("the root canvas has no rectangle transform");
    const engine::ui::Rect root = RootRectTransform->rect();
    const engine::ui::Rect own = rectTransform.rect();
    const engine::Vector2 pivot = rectTransform.pivot();
    // Half the root plus the panel's extent up to its pivot. With centred anchors and pivot, a
    // root 1000 wide and a panel 200 wide give 500 + 100 = 600, so on the right the panel's near
    // side lies at 500, just out of view.
    const float x = root.width * 0.5f + own.width * pivot.x;
    const float y = root.height * 0.5f + own.height * pivot.y;
    switch (position) {
      case MovePosition::TopScreenEdge:
        return {0, y};
      case MovePosition::BottomScreenEdge:
        return {0, -y};
      case MovePosition::RightScreenEdge:
        return {x, 0};
      case MovePosition::LeftScreenEdge:
        return {-x, 0};
      default:
        break;
    }
    engine::Debug::LogWarning(
        "[UIAnimaion] This should not happen! DoMoveIn in UIAnimator went to the default setting!");
  } catch (const std::exception& e) {
    // C++ has no portable stack trace: the line ends with the operation that failed instead.
    engine::Debug::LogError("[UIAnimaion] GetPosition: " + rectTransform.gameObject().name() + " " +
                            e.what() + "\n  at Base::UIAnimManager::GetPosBy");
  }
  return {0, 0};
}

}  // namespace Base
