// A choice among text options, picked from a list that opens below the widget.
//
// The list ("Dropdown List", one button per option: "Item 0", "Item 1", …) is drawn above everything;
// choosing one sets value and closes it, and a click anywhere else (on the full-screen "Blocker")
// closes it unchanged.
#pragma once

#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace engine::ui {

class Dropdown : public Selectable {
 public:
  Event<int> onValueChanged;
  /// Shows the chosen option's text.
  Ref<Text> captionText;
  float itemHeight = 60;
  float itemFontSize = 36;
  Color listColor{0.078f, 0.129f, 0.239f, 0.92f};

  const std::vector<std::string>& options() const { return options_; }
  void SetOptions(std::vector<std::string> options);

  int value() const { return value_; }
  /// Clamped to the options; raises onValueChanged when it changes.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);

  void Show();
  void Hide();
  bool isExpanded() const { return static_cast<bool>(list_); }
  /// The open list, or nullptr.
  GameObject* list() const { return list_.get(); }

  void OnPointerClick(const PointerEvent& e) override;
  void OnDisable() override;

 private:
  void Apply(int index, bool notify);
  void RefreshCaption();

  std::vector<std::string> options_;
  int value_ = 0;
  Ref<GameObject> list_;
  Ref<GameObject> blocker_;
};

}  // namespace engine::ui
