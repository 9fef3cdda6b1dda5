/*
 * Keeps a chosen index within a list of option texts and builds the pick list anew on each
 * opening. Changes of options or value go through Apply, which clamps the index, refreshes the
 * caption and raises the event. Show creates a blocker under the root canvas and a list under the
 * widget, whose button handlers lead back into SetValue and Hide. The list_ handle doubles as the
 * open state.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/object/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::ui {
namespace {

// Above any screen's own sorting order: the open list and its blocker cover everything.
constexpr int kBlockerOrder = 30000;

RectTransform& Rt(GameObject& go) {
  return static_cast<RectTransform&>(go.transform());
}

void Stretch(RectTransform& rt) {
  rt.SetAnchors({0, 0}, {1, 1});
  rt.SetSizeDelta({0, 0});
  rt.SetAnchoredPosition({0, 0});
}

/// A layer of its own above the screens, out of reach of any layout group of its parent.
void OwnLayer(GameObject& go, int order) {
  auto& c = go.AddComponent<Canvas>();
  c.overrideSorting = true;
  c.sortingOrder = order;
  go.AddComponent<LayoutElement>().ignoreLayout = true;
}

}  // namespace

// The old index stays if it still fits: from value 4, a new set of three options gives 2 and
// raises onValueChanged.
void Dropdown::SetOptions(std::vector<std::string> options) {
  options_ = std::move(options);
  Apply(value_, true);
}

void Dropdown::SetValue(int index) {
  Apply(index, true);
}

void Dropdown::SetValueWithoutNotify(int index) {
  Apply(index, false);
}

void Dropdown::Apply(int index, bool notify) {
  // std::clamp needs its low bound not above its high one, and with no options the high one would
  // be -1.
  int clamped = options_.empty() ? 0 : std::clamp(index, 0, static_cast<int>(options_.size()) - 1);
  bool changed = clamped != value_;
  value_ = clamped;
  // Refreshed even when the index stays the same, because SetOptions may have put another text
  // there.
  RefreshCaption();
  if (changed && notify) onValueChanged.Invoke(value_);
}

void Dropdown::RefreshCaption() {
  if (Text* caption = captionText.get()) {
    caption->SetText(options_.empty() ? std::string() : options_[static_cast<std::size_t>(value_)]);
  }
}

void Dropdown::Show() {
  if (isExpanded() || !IsInteractable() || !dynamic_cast<RectTransform*>(&transform())) return;
  Canvas* canvas = gameObject().GetComponentInParent<Canvas>();
  if (!canvas) return;
  Ref<Dropdown> self(*this);

  GameObject& blocker = CreateUiObject("Blocker", &canvas->rootCanvas().transform());
  Stretch(Rt(blocker));
  OwnLayer(blocker, kBlockerOrder);
  blocker.AddComponent<Image>().color = Color::clear();
  blocker.AddComponent<Button>().onClick.Add([self] {
    if (self) self->Hide();
  });
  blocker_ = blocker;

  GameObject& list = CreateUiObject("Dropdown List", &transform());
  RectTransform& lrt = Rt(list);
  // Anchored to the widget's bottom edge with the pivot at the list's top, so it hangs downwards;
  // three options at 60 each make it 180 high.
  lrt.SetAnchors({0, 0}, {1, 0});
  lrt.SetPivot({0.5f, 1});
  lrt.SetSizeDelta({0, itemHeight * static_cast<float>(options_.size())});
  lrt.SetAnchoredPosition({0, 0});
  // One order above the blocker, so the hit test reaches the items first.
  OwnLayer(list, kBlockerOrder + 1);
  list.AddComponent<Image>().color = listColor;
  auto& column = list.AddComponent<VerticalLayoutGroup>();
  column.childForceExpandHeight = false;
  list_ = list;

  for (std::size_t i = 0; i < options_.size(); ++i) {
    GameObject& item = CreateUiObject("Item " + std::to_string(i), &lrt);
    Rt(item).SetSizeDelta({0, itemHeight});
    item.AddComponent<Image>().color = Color::clear();
    int index = static_cast<int>(i);
    item.AddComponent<Button>().onClick.Add([self, index] {
      if (!self) return;
      // Listeners run while the list is still open; Hide comes last because it destroys the button
      // this handler belongs to.
      self->SetValue(index);
      self->Hide();
    });
    GameObject& label = CreateUiObject("Label", &Rt(item));
    Stretch(Rt(label));
    auto& text = label.AddComponent<Text>();
    text.SetFontSize(itemFontSize);
    text.alignment = TextAnchor::MiddleCenter;
    text.raycastTarget = false;
    text.SetText(options_[i]);
    auto& element = item.AddComponent<LayoutElement>();
    element.preferredHeight = itemHeight;
  }
}

void Dropdown::Hide() {
  if (GameObject* l = list_.get()) DestroyImmediate(*l);
  if (GameObject* b = blocker_.get()) DestroyImmediate(*b);
  list_ = nullptr;
  blocker_ = nullptr;
}

void Dropdown::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  if (isExpanded()) {
    Hide();
  } else {
    Show();
  }
}

void Dropdown::OnDisable() {
  Selectable::OnDisable();
  // The blocker sits under the root canvas, not under this widget, so it has to be removed
  // explicitly.
  Hide();
}

}  // namespace engine::ui
