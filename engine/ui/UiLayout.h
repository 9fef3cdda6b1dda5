// Builds interface trees from data: one generic loader for every screen's assets/ui/<Screen>.json.
//
// A node is an object: "name", "kind" (Rect, Canvas, Image, Text, Button, Toggle, Slider, Dropdown,
// ColorPicker), an optional "style" from assets/ui/styles.json (the node's own fields win), rect fields,
// the kind's fields, optional sections (canvasGroup, layoutGroup, contentSizeFitter, layoutElement,
// toggleGroup) and "children". docs/ui.md lists every field. Problems are logged naming the file and the
// node's path; a bad field keeps its default, an unknown kind builds an empty Rect, so the rest of the
// screen still builds. Components wake once the whole tree is built, with every field in place.
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace engine::ui {

class UiLayout {
 public:
  /// The tree of `layout` under `parent`; `source` names it in messages. nullptr (logged) when the
  /// root is not an object.
  static GameObject* Build(const nlohmann::json& layout, Transform* parent,
                           std::string_view source = "<inline>");
  /// assets/ui/<screen>.json built under `parent`; nullptr (logged) when unreadable or malformed.
  static GameObject* Load(std::string_view screen, Transform* parent);
  /// assets/ui/styles.json (an empty object, logged, when unreadable); read again when the assets
  /// folder changes.
  static const nlohmann::json& Styles();
};

}  // namespace engine::ui
