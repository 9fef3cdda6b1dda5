// Base of the widgets a player presses (Button, Toggle, Slider, Dropdown, ColorPicker).
//
// It holds the interactable flag, gated by canvas groups, and the colour-tint transition of its target
// graphic (normal, highlighted, pressed, disabled), with an optional scale while pressed. Hovered or
// selected (by keyboard or gamepad navigation) it reads highlighted.
#pragma once

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/LiveList.h"
#include "engine/object/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

class Selectable : public Behaviour, public PointerHandler {
 public:
  enum class State { Normal, Highlighted, Pressed, Disabled };
  struct ColorBlock {
    Color normal = Color::white();
    Color highlighted{0.96f, 0.96f, 0.96f, 1};
    Color pressed{0.78f, 0.78f, 0.78f, 1};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
  };

  /// The graphic the transition tints; the first Graphic on the object when not set.
  Ref<Graphic> targetGraphic;
  ColorBlock colors;
  /// Local scale factor while pressed (1: none).
  float pressedScale = 1;

  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  /// Interactable, live, and allowed by every canvas group above.
  bool IsInteractable() const;
  State state() const { return state_; }
  /// Re-evaluates the state (canvas groups may have changed) and applies its tint.
  void RefreshState();
  bool isSelected() const { return selected_; }
  /// Set by the EventSystem as the selection moves.
  void SetSelected(bool selected);

  bool acceptsPointer() const override { return IsInteractable(); }
  void OnPointerEnter(const PointerEvent& e) override;
  void OnPointerExit(const PointerEvent& e) override;
  void OnPointerDown(const PointerEvent& e) override;
  void OnPointerUp(const PointerEvent& e) override;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  /// Every active and enabled selectable, in the order they were enabled.
  static LiveList<Selectable>& Live();

 private:
  void SetPressed(bool pressed);

  bool interactable_ = true;
  bool hovered_ = false;
  bool selected_ = false;
  bool pressed_ = false;
  State state_ = State::Normal;
};

}  // namespace engine::ui
