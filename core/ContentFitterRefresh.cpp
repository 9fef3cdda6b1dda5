/*
 * Recalculates a tree of layout rectangles from the leaves up, on enabling and when the label
 * reports a layout change. Awake finds the root rectangle, Start subscribes to the label, and both
 * triggers end in the same recursive walk.
 */
#include "core/ContentFitterRefresh.h"

#include "engine/object/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutRebuilder.h"

namespace Base {

void ContentFitterRefresh::Awake() {
  // Replaces a rectangle set beforehand. The result is null when the transform is not a
  // RectTransform, and the refresh then does nothing.
  rectTransform = dynamic_cast<engine::ui::RectTransform*>(&transform());
}

void ContentFitterRefresh::Start() {
  // The connection goes with this component or with the label's event, whichever ends first.
  if (contentText) layoutChanged_ = contentText->onLayoutChanged.Add([this] { RefreshContentFitters(); });
}

void ContentFitterRefresh::OnEnable() {
  RefreshContentFitters();
}

void ContentFitterRefresh::OnDestroy() {
  layoutChanged_.Disconnect();
}

void ContentFitterRefresh::RefreshContentFitters() {
  RefreshContentFitter(rectTransform.get());
}

void ContentFitterRefresh::RefreshContentFitter(engine::ui::RectTransform* rect) {
  if (rect == nullptr || !rect->gameObject().activeInHierarchy()) return;
  // Children go first so that the group and fitter of this rectangle measure sizes that are
  // already refreshed.
  for (const auto& child : rect->gameObject().children()) {
    RefreshContentFitter(dynamic_cast<engine::ui::RectTransform*>(&child->transform()));
  }
  if (auto* group = rect->gameObject().GetComponent<engine::ui::LayoutGroup>()) {
    // Widths are set before heights are calculated, since the height of wrapped content depends on
    // its width.
    group->CalculateLayoutInputHorizontal();
    group->SetLayoutHorizontal();
    group->CalculateLayoutInputVertical();
    group->SetLayoutVertical();
  }
  if (rect->gameObject().GetComponent<engine::ui::ContentSizeFitter>() != nullptr) {
    engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*rect);
  }
}

}  // namespace Base
