/*
 * Builds a tree of UI objects from a JSON layout and a shared table of styles. Load reads the file
 * and passes it to Build, which checks the root and starts a Builder; its Node then calls itself
 * for child nodes and for widget parts such as labels and check marks. Within a node the order is
 * fixed: style, object, rectangle, sections, kind, children, active flag. Problems are logged with
 * the source and node path, and the build goes on without the bad piece.
 */
#include "engine/ui/UiLayout.h"

#include <filesystem>
#include <string>

#include "engine/localization/LocalizedText.h"
#include "engine/log/Debug.h"
#include "engine/object/World.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ColorPicker.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/JsonAsset.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UiNodeReader.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::ui {
namespace {

using nlohmann::json;

// Anchor corners and pivot as fractions of a rectangle, with x from the left and y from the
// bottom, so {0, 1} is the top left.
struct AnchorPreset {
  std::string_view name;
  Vector2 min, max, pivot;
};
// ApplyRect looks for "stretch" in the name to decide whether to zero the size, so a new preset's
// name matters as much as its numbers.
constexpr AnchorPreset kAnchorPresets[] = {
    {"top-left", {0, 1}, {0, 1}, {0, 1}},
    {"top", {0.5f, 1}, {0.5f, 1}, {0.5f, 1}},
    {"top-right", {1, 1}, {1, 1}, {1, 1}},
    {"left", {0, 0.5f}, {0, 0.5f}, {0, 0.5f}},
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}, {1, 0.5f}},
    {"bottom-left", {0, 0}, {0, 0}, {0, 0}},
    {"bottom", {0.5f, 0}, {0.5f, 0}, {0.5f, 0}},
    {"bottom-right", {1, 0}, {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}, {0.5f, 0.5f}},
    {"top-stretch", {0, 1}, {1, 1}, {0.5f, 1}},
    {"bottom-stretch", {0, 0}, {1, 0}, {0.5f, 0}},
    {"left-stretch", {0, 0}, {0, 1}, {0, 0.5f}},
    {"right-stretch", {1, 0}, {1, 1}, {1, 0.5f}},
};

// Read in both directions: the reader turns a name into a value, and AlignmentName turns a value
// back into a name. A new TextAnchor needs a row here, or AlignmentName falls back to UpperLeft.
const std::initializer_list<std::pair<std::string_view, TextAnchor>> kAlignments = {
    {"UpperLeft", TextAnchor::UpperLeft},       {"UpperCenter", TextAnchor::UpperCenter},
    {"UpperRight", TextAnchor::UpperRight},     {"MiddleLeft", TextAnchor::MiddleLeft},
    {"MiddleCenter", TextAnchor::MiddleCenter}, {"MiddleRight", TextAnchor::MiddleRight},
    {"LowerLeft", TextAnchor::LowerLeft},       {"LowerCenter", TextAnchor::LowerCenter},
    {"LowerRight", TextAnchor::LowerRight}};

// A missing or non-string name gives an empty string; no error is raised here, since Node reports
// it.
std::string NameOf(const json& node) {
  auto it = node.find("name");
  return it != node.end() && it->is_string() ? it->get<std::string>() : std::string();
}

std::string AlignmentName(TextAnchor anchor) {
  for (const auto& [name, value] : kAlignments) {
    if (value == anchor) return std::string(name);
  }
  return "UpperLeft";
}

// Carries the source name through the recursion, so that messages can say which layout they
// concern. The rest of the state travels in the arguments: the JSON node, the parent transform and
// the path so far.
class Builder {
 public:
  explicit Builder(std::string source) : source_(std::move(source)) {}

  /// Builds `node` under `parent`; `where` is the parent's path (empty at the root).
  GameObject* Node(const json& node, Transform* parent, const std::string& where, std::size_t index) {
    // A bad child is skipped and its siblings are still built, because the loop over children
    // ignores the null result.
    if (!node.is_object()) {
      Debug::LogError("UiLayout: " + source_ + ": node '" + where + "': child " + std::to_string(index) +
                      " is not an object");
      return nullptr;
    }
    // The style goes in before the name is read, so a style can supply any field, even the name or
    // the kind.
    json merged = WithStyle(node, where);
    std::string name = NameOf(merged);
    // The path needs some text for a nameless node, so under "Panel" its messages read "Panel/?".
    std::string shown = name.empty() ? "?" : name;
    UiNodeReader n(merged, source_, where.empty() ? shown : where + "/" + shown);
    if (!n.String("name") || name.empty()) {
      n.Error("has no name");
      name = "Node";
    }
    // The result is dropped: WithStyle has already used this field, and the call only touches it
    // in the reader ahead of WarnUnused.
    n.Has("style");
    std::string kind = n.String("kind").value_or("Rect");

    GameObject& go = CreateUiObject(name, parent);
    auto& rt = static_cast<RectTransform&>(go.transform());
    ApplyRect(n, rt);
    // Must come before the children, so that a toggleGroup section here is in place when a Toggle
    // further down searches upwards for its group.
    Sections(n, go);
    BuildKind(kind, n, go);
    // Declared children follow the kind's own parts, so a Button's label is created before
    // anything listed here.
    if (const json* children = n.Array("children")) {
      for (std::size_t i = 0; i < children->size(); ++i) Node((*children)[i], &rt, n.path(), i);
    }
    // Applied last, once the parts and children exist.
    if (std::optional<bool> active = n.Bool("active")) go.SetActive(*active);
    // Has to follow all reads of this node, including those made by the section and kind steps.
    n.WarnUnused();
    return &go;
  }

 private:
  /// The node with its style's fields underneath its own.
  json WithStyle(const json& node, const std::string& where) {
    auto it = node.find("style");
    if (it == node.end()) return node;
    // Uses the node's own name, as the style that could have supplied one is not merged yet.
    std::string label = (where.empty() ? "" : where + "/") + NameOf(node);
    if (!it->is_string()) {
      Debug::LogError("UiLayout: " + source_ + ": node '" + label +
                      "': field 'style': expected a style name");
      return node;
    }
    // The style errors below return the plain node, so a misspelt style costs the look but not the
    // widget.
    const json& styles = UiLayout::Styles();
    auto style = styles.find(it->get<std::string>());
    if (style == styles.end() || !style->is_object()) {
      Debug::LogError("UiLayout: " + source_ + ": node '" + label + "': unknown style '" +
                      it->get<std::string>() + "'");
      return node;
    }
    // A copy, so the shared style table stays as loaded. The merge is recursive for objects, while
    // arrays are replaced whole: a style with fontSize 20 under a node with 30 gives 30, and a
    // null in the node removes the style's field. A style named inside a style is not followed.
    json merged = *style;
    merged.merge_patch(node);
    return merged;
  }

  /// A fixed child of a widget (its label, check mark, fill…): `defaults` under the node's `key` object.
  GameObject* Part(UiNodeReader& n, GameObject& owner, std::string_view key, json defaults) {
    // The part's object overrides the defaults. A style it names is merged underneath both by
    // Node, so that style cannot change a field that has a default here.
    if (const json* custom = n.Object(key)) defaults.merge_patch(*custom);
    // The index would show up only in the message for a node that is not an object, which patched
    // defaults cannot be.
    return Node(defaults, &owner.transform(), n.path(), 0);
  }

  static void ApplyRect(UiNodeReader& n, RectTransform& rt) {
    // The preset goes first, so that explicit anchor, pivot and size fields refine it whatever
    // their order in the JSON.
    if (std::optional<std::string> preset = n.String("anchors")) {
      const AnchorPreset* found = nullptr;
      for (const AnchorPreset& p : kAnchorPresets) {
        if (p.name == *preset) found = &p;
      }
      if (found) {
        rt.SetAnchors(found->min, found->max);
        rt.SetPivot(found->pivot);
        // Both axes are zeroed, even for one-way presets such as top-stretch; a sizeDelta in the
        // node is applied further down and wins.
        if (found->name.find("stretch") != std::string_view::npos) rt.SetSizeDelta({0, 0});
      } else {
        // An unknown preset leaves anchors and pivot as they were, and the explicit fields still
        // apply.
        n.Error("field 'anchors': unknown preset '" + *preset + "'");
      }
    }
    if (auto v = n.Vec2("anchorMin")) rt.SetAnchorMin(*v);
    if (auto v = n.Vec2("anchorMax")) rt.SetAnchorMax(*v);
    if (auto v = n.Vec2("pivot")) rt.SetPivot(*v);
    if (auto v = n.Vec2("sizeDelta")) rt.SetSizeDelta(*v);
    if (auto v = n.Vec2("anchoredPosition")) rt.SetAnchoredPosition(*v);
    if (auto v = n.Vec2("offsetMin")) rt.SetOffsetMin(*v);
    if (auto v = n.Vec2("offsetMax")) rt.SetOffsetMax(*v);
    // The layout gives x and y; z stays 1.
    if (auto v = n.Numbers("scale", 2)) rt.SetLocalScale({(*v)[0], (*v)[1], 1});
  }

  static void ApplyGraphic(UiNodeReader& n, Graphic& g) {
    // Here and in the functions below, a read that yields nothing leaves the component's own
    // default standing.
    if (auto c = n.ColorValue("color")) g.color = *c;
    if (auto b = n.Bool("raycastTarget")) g.raycastTarget = *b;
  }

  // Shared by plain images and by the widgets that use an image as background; returning the image
  // lets those pass it on as their tint target.
  static Image& ApplyImage(UiNodeReader& n, Image& image) {
    ApplyGraphic(n, image);
    if (auto s = n.String("sprite")) image.sprite = *s;
    if (auto t = n.Enum<ImageType>(
            "imageType",
            {{"Simple", ImageType::Simple}, {"Sliced", ImageType::Sliced}, {"Filled", ImageType::Filled}})) {
      image.type = *t;
    }
    if (auto m = n.Enum<FillMethod>("fillMethod", {{"Horizontal", FillMethod::Horizontal},
                                                   {"Vertical", FillMethod::Vertical},
                                                   {"Radial90", FillMethod::Radial90},
                                                   {"Radial180", FillMethod::Radial180},
                                                   {"Radial360", FillMethod::Radial360}})) {
      image.fillMethod = *m;
    }
    if (auto v = n.Int("fillOrigin")) image.fillOrigin = *v;
    if (auto v = n.Float("fillAmount")) image.fillAmount = *v;
    if (auto v = n.Bool("fillClockwise")) image.fillClockwise = *v;
    if (auto v = n.Bool("preserveAspect")) image.preserveAspect = *v;
    return image;
  }

  static void ApplyText(UiNodeReader& n, GameObject& go) {
    auto& text = go.AddComponent<Text>();
    ApplyGraphic(n, text);
    if (auto v = n.Float("fontSize")) text.SetFontSize(*v);
    if (auto v = n.Bool("bold")) text.SetBold(*v);
    if (auto v = n.Enum<TextAnchor>("alignment", kAlignments)) text.alignment = *v;
    if (auto v = n.Float("lineSpacing")) text.SetLineSpacing(*v);
    if (auto v = n.Enum<HorizontalWrapMode>(
            "horizontalOverflow",
            {{"Wrap", HorizontalWrapMode::Wrap}, {"Overflow", HorizontalWrapMode::Overflow}})) {
      text.SetHorizontalOverflow(*v);
    }
    if (auto v = n.Enum<VerticalWrapMode>("verticalOverflow", {{"Truncate", VerticalWrapMode::Truncate},
                                                               {"Overflow", VerticalWrapMode::Overflow}})) {
      text.SetVerticalOverflow(*v);
    }
    if (auto v = n.Bool("richText")) text.SetSupportRichText(*v);
    if (auto v = n.String("text")) text.SetText(*v);
    // With both fields given, LocalizedText joins a label that already holds the literal text.
    if (auto key = n.String("key")) go.AddComponent<LocalizedText>().SetKey(*key);
  }

  static void ApplySelectable(UiNodeReader& n, Selectable& s, Graphic* target) {
    // May be null, as for ColorPicker; Selectable::RefreshState tints nothing while there is no
    // target.
    s.targetGraphic = target;
    if (auto v = n.Bool("interactable")) s.SetInteractable(*v);
    if (auto v = n.Float("pressedScale")) s.pressedScale = *v;
    if (const json* colors = n.Object("colors")) {
      // A nested object gets its own reader and its own WarnUnused; the "colors." prefix tells its
      // fields from the node's.
      UiNodeReader c(*colors, n.source(), n.path(), "colors.");
      if (auto v = c.ColorValue("normal")) s.colors.normal = *v;
      if (auto v = c.ColorValue("highlighted")) s.colors.highlighted = *v;
      if (auto v = c.ColorValue("pressed")) s.colors.pressed = *v;
      if (auto v = c.ColorValue("disabled")) s.colors.disabled = *v;
      c.WarnUnused();
    }
  }

  /// A widget's label child when the node has text, a key or label fields.
  GameObject* Label(UiNodeReader& n, GameObject& owner, TextAnchor alignment) {
    // On a widget, text and key belong to the label child, so they are read here and passed down.
    // A Button with text "Play" gets a Text child named Label that says "Play", and a label object
    // can restyle that child or even replace its text.
    std::optional<std::string> text = n.String("text");
    std::optional<std::string> key = n.String("key");
    if (!text && !key && !n.Has("label")) return nullptr;
    json defaults = {{"name", "Label"}, {"kind", "Text"}, {"anchors", "stretch"}, {"raycastTarget", false}};
    // Written as a name because Part feeds these defaults back through the reader, which looks the
    // name up in kAlignments.
    defaults["alignment"] = AlignmentName(alignment);
    if (text) defaults["text"] = *text;
    if (key) defaults["key"] = *key;
    return Part(n, owner, "label", defaults);
  }

  // Adds the components of a kind and builds its fixed parts through Part, which re-enters Node.
  // Parts are therefore full nodes: they may have styles, sections and children of their own.
  void BuildKind(const std::string& kind, UiNodeReader& n, GameObject& go) {
    if (kind == "Rect") return;
    if (kind == "Canvas") {
      auto& c = go.AddComponent<Canvas>();
      if (auto v = n.Int("sortingOrder")) c.sortingOrder = *v;
      if (auto v = n.Bool("overrideSorting")) c.overrideSorting = *v;
      if (auto v = n.Vec2("referenceResolution")) c.referenceResolution = *v;
      if (auto v = n.Float("matchWidthOrHeight")) c.matchWidthOrHeight = *v;
    } else if (kind == "Image") {
      ApplyImage(n, go.AddComponent<Image>());
    } else if (kind == "Text") {
      ApplyText(n, go);
    } else if (kind == "Button") {
      // The background image is made first, since it is the graphic that the button tints.
      Image& image = ApplyImage(n, go.AddComponent<Image>());
      ApplySelectable(n, go.AddComponent<Button>(), &image);
      Label(n, go, TextAnchor::MiddleCenter);
    } else if (kind == "Toggle") {
      Image& image = ApplyImage(n, go.AddComponent<Image>());
      auto& toggle = go.AddComponent<Toggle>();
      ApplySelectable(n, toggle, &image);
      GameObject* mark =
          Part(n, go, "checkmark",
               {{"name", "Checkmark"}, {"kind", "Image"}, {"anchors", "stretch"}, {"raycastTarget", false}});
      // If the checkmark object changes its kind there may be no Image; the graphic is then unset
      // and Toggle::Apply skips it.
      if (mark) toggle.graphic = mark->GetComponent<Image>();
      Label(n, go, TextAnchor::MiddleLeft);
      // The search starts at the parent, so a toggleGroup section on the toggle itself is not the
      // group it joins.
      if (ToggleGroup* group =
              go.parentObject() ? go.parentObject()->GetComponentInParent<ToggleGroup>() : nullptr) {
        toggle.SetGroup(group);
      }
      // Comes after joining, so that switching on reaches the group: if two siblings both ask for
      // isOn, building the second switches the first off and the second stays on. It is called for
      // false as well, because Apply then hides the check mark.
      toggle.SetIsOnWithoutNotify(n.Bool("isOn").value_or(false));
    } else if (kind == "Slider") {
      Image& image = ApplyImage(n, go.AddComponent<Image>());
      auto& slider = go.AddComponent<Slider>();
      ApplySelectable(n, slider, &image);
      // Both x anchors start at 0; Slider::UpdateVisuals moves the right one to the value's
      // fraction and keeps the y anchors given here.
      json fill = {{"name", "Fill"},      {"kind", "Image"},     {"anchorMin", {0, 0}},
                   {"anchorMax", {0, 1}}, {"sizeDelta", {0, 0}}, {"raycastTarget", false}};
      if (GameObject* f = Part(n, go, "fill", fill))
        slider.fillRect = static_cast<RectTransform&>(f->transform());
      // Unlike the fill, the handle is built only on request. Without it the slider measures the
      // pointer in the fill's parent, which is the slider itself.
      if (n.Has("handle")) {
        json handle = {{"name", "Handle"},
                       {"kind", "Image"},
                       {"anchorMin", {0, 0}},
                       {"anchorMax", {0, 1}},
                       {"sizeDelta", {40, 0}}};
        if (GameObject* h = Part(n, go, "handle", handle)) {
          slider.handleRect = static_cast<RectTransform&>(h->transform());
        }
      }
      // The range comes before the value, as each setter clamps. For min 10, max 20 and value 15,
      // the default range 0 to 1 first becomes 1 to 10 and lifts the value to 1, then 10 to 20
      // lifts it to 10, and 15 fits at last. Set first, 15 would have been cut to 1.
      if (auto v = n.Float("min")) slider.SetMinValue(*v);
      if (auto v = n.Float("max")) slider.SetMaxValue(*v);
      if (auto v = n.Bool("wholeNumbers")) slider.SetWholeNumbers(*v);
      // Without a value the slider starts at its minimum, which need not be 0.
      slider.SetValueWithoutNotify(n.Float("value").value_or(slider.minValue()));
    } else if (kind == "Dropdown") {
      Image& image = ApplyImage(n, go.AddComponent<Image>());
      auto& dropdown = go.AddComponent<Dropdown>();
      ApplySelectable(n, dropdown, &image);
      if (auto v = n.Float("itemHeight")) dropdown.itemHeight = *v;
      // A dropdown gets its caption even without any label fields, inset by 20 at the left and
      // right, so it does not go through Label.
      json caption = {{"name", "Label"},       {"kind", "Text"},        {"anchors", "stretch"},
                      {"offsetMin", {20, 0}},  {"offsetMax", {-20, 0}}, {"alignment", "MiddleLeft"},
                      {"raycastTarget", false}};
      if (GameObject* label = Part(n, go, "label", caption))
        dropdown.captionText = label->GetComponent<Text>();
      std::vector<std::string> options;
      if (const json* list = n.Array("options")) {
        for (const json& o : *list) {
          if (o.is_string()) {
            options.push_back(o.get<std::string>());
          } else {
            // A bad entry is left out and later ones move up: ["A", 5, "B"] gives the two options
            // "A" and "B".
            n.Error("field 'options': " + o.dump() + " is not a string");
          }
        }
      }
      dropdown.SetOptions(std::move(options));
      dropdown.SetValueWithoutNotify(n.Int("value").value_or(0));
    } else if (kind == "ColorPicker") {
      auto& picker = go.AddComponent<ColorPicker>();
      // There is no Image on the picker's own object, hence no tint target.
      ApplySelectable(n, picker, nullptr);
      // The anchors give this area the left 80% of the width and the hue strip the last 15%: in a
      // picker 400 wide that is 320, a gap of 20, and 60.
      json sv = {{"name", "SaturationValue"},
                 {"kind", "Image"},
                 {"anchorMin", {0, 0}},
                 {"anchorMax", {0.8, 1}},
                 {"sizeDelta", {0, 0}}};
      json hue = {{"name", "Hue"},
                  {"kind", "Image"},
                  {"anchorMin", {0.85, 0}},
                  {"anchorMax", {1, 1}},
                  {"sizeDelta", {0, 0}}};
      if (GameObject* a = Part(n, go, "saturationValue", sv)) {
        picker.saturationValueArea = static_cast<RectTransform&>(a->transform());
      }
      if (GameObject* h = Part(n, go, "hue", hue))
        picker.hueArea = static_cast<RectTransform&>(h->transform());
      // Here the color field is the picked colour; for kinds that go through ApplyImage it is the
      // image's colour.
      if (auto c = n.ColorValue("color")) picker.SetColor(*c);
    } else {
      // The object keeps its rectangle and sections, and its children are still built.
      n.Error("unknown widget kind '" + kind + "'; built as an empty Rect");
    }
  }

  // Adds the optional components that any kind may carry, one for each section object present.
  // Each section has its own reader, so its fields are checked apart from the node's.
  void Sections(UiNodeReader& n, GameObject& go) {
    if (const json* s = n.Object("canvasGroup")) {
      UiNodeReader r(*s, source_, n.path(), "canvasGroup.");
      auto& g = go.AddComponent<CanvasGroup>();
      if (auto v = r.Float("alpha")) g.alpha = *v;
      if (auto v = r.Bool("interactable")) g.interactable = *v;
      if (auto v = r.Bool("blocksRaycasts")) g.blocksRaycasts = *v;
      if (auto v = r.Bool("ignoreParentGroups")) g.ignoreParentGroups = *v;
      r.WarnUnused();
    }
    if (const json* s = n.Object("layoutGroup")) LayoutGroupSection(*s, n, go);
    if (const json* s = n.Object("contentSizeFitter")) {
      UiNodeReader r(*s, source_, n.path(), "contentSizeFitter.");
      auto& f = go.AddComponent<ContentSizeFitter>();
      using Fit = ContentSizeFitter::FitMode;
      // One table serves both axes.
      std::initializer_list<std::pair<std::string_view, Fit>> modes = {{"Unconstrained", Fit::Unconstrained},
                                                                       {"MinSize", Fit::MinSize},
                                                                       {"PreferredSize", Fit::PreferredSize}};
      if (auto v = r.Enum<Fit>("horizontal", modes)) f.horizontalFit = *v;
      if (auto v = r.Enum<Fit>("vertical", modes)) f.verticalFit = *v;
      r.WarnUnused();
    }
    if (const json* s = n.Object("layoutElement")) {
      UiNodeReader r(*s, source_, n.path(), "layoutElement.");
      auto& e = go.AddComponent<LayoutElement>();
      if (auto v = r.Bool("ignoreLayout")) e.ignoreLayout = *v;
      if (auto v = r.Float("minWidth")) e.minWidth = *v;
      if (auto v = r.Float("minHeight")) e.minHeight = *v;
      if (auto v = r.Float("preferredWidth")) e.preferredWidth = *v;
      if (auto v = r.Float("preferredHeight")) e.preferredHeight = *v;
      if (auto v = r.Float("flexibleWidth")) e.flexibleWidth = *v;
      if (auto v = r.Float("flexibleHeight")) e.flexibleHeight = *v;
      r.WarnUnused();
    }
    if (const json* s = n.Object("toggleGroup")) {
      UiNodeReader r(*s, source_, n.path(), "toggleGroup.");
      go.AddComponent<ToggleGroup>().allowSwitchOff = r.Bool("allowSwitchOff").value_or(false);
      r.WarnUnused();
    }
  }

  void LayoutGroupSection(const json& s, UiNodeReader& n, GameObject& go) {
    UiNodeReader r(s, source_, n.path(), "layoutGroup.");
    enum class Type { Horizontal, Vertical, Grid };
    std::optional<Type> type = r.Enum<Type>(
        "type", {{"Horizontal", Type::Horizontal}, {"Vertical", Type::Vertical}, {"Grid", Type::Grid}});
    if (!type) {
      // An empty type also results from a name that is not in the table; only the absent field is
      // reported here.
      if (!r.Has("type")) r.Error("field 'layoutGroup.type' is missing");
      r.WarnUnused();
      return;
    }
    // Filled by either branch, so that the padding and alignment shared by the three types are
    // applied once at the end.
    LayoutGroup* group = nullptr;
    if (*type == Type::Grid) {
      auto& grid = go.AddComponent<GridLayoutGroup>();
      if (auto v = r.Vec2("cellSize")) grid.cellSize = *v;
      // A grid takes two spacing numbers, while the line groups below take a single one.
      if (auto v = r.Numbers("spacing", 2)) grid.spacing = {(*v)[0], (*v)[1]};
      using C = GridLayoutGroup::Constraint;
      if (auto v = r.Enum<C>("constraint", {{"Flexible", C::Flexible},
                                            {"FixedColumnCount", C::FixedColumnCount},
                                            {"FixedRowCount", C::FixedRowCount}})) {
        grid.constraint = *v;
      }
      if (auto v = r.Int("constraintCount")) grid.constraintCount = *v;
      group = &grid;
    } else {
      HorizontalOrVerticalLayoutGroup* line = nullptr;
      if (*type == Type::Horizontal) {
        line = &go.AddComponent<HorizontalLayoutGroup>();
      } else {
        line = &go.AddComponent<VerticalLayoutGroup>();
      }
      if (auto v = r.Float("spacing")) line->spacing = *v;
      if (auto v = r.Bool("controlWidth")) line->childControlWidth = *v;
      if (auto v = r.Bool("controlHeight")) line->childControlHeight = *v;
      if (auto v = r.Bool("expandWidth")) line->childForceExpandWidth = *v;
      if (auto v = r.Bool("expandHeight")) line->childForceExpandHeight = *v;
      group = line;
    }
    if (auto v = r.Numbers("padding", 4)) group->padding = {(*v)[0], (*v)[1], (*v)[2], (*v)[3]};
    if (auto v = r.Enum<TextAnchor>("childAlignment", kAlignments)) group->childAlignment = *v;
    r.WarnUnused();
  }

  std::string source_;
};

}  // namespace

GameObject* UiLayout::Build(const nlohmann::json& layout, Transform* parent, std::string_view source) {
  // Checked here because Node's message for a bad node speaks of a child and its parent's path,
  // which the root does not have.
  if (!layout.is_object()) {
    Debug::LogError("UiLayout: " + std::string(source) + ": the root must be an object");
    return nullptr;
  }
  // A named local, so it lives until the whole tree is built and Node's result is ready to return.
  World::Build build(World::Current());
  return Builder(std::string(source)).Node(layout, parent, "", 0);
}

GameObject* UiLayout::Load(std::string_view screen, Transform* parent) {
  // The screen "menu" gives "ui/menu.json", which also serves as the source name in messages.
  std::string file = "ui/" + std::string(screen) + ".json";
  std::optional<nlohmann::json> layout = JsonAsset::Read(file, "UiLayout");
  // A file that cannot be read gives null, just like a root of the wrong type.
  return layout ? Build(*layout, parent, file) : nullptr;
}

// Returns the style table of the current assets root, read on first use and again when that root
// changes. The reference stays valid, but such a reload replaces what it refers to, so WithStyle
// copies the style it needs.
const nlohmann::json& UiLayout::Styles() {
  static std::filesystem::path loadedFrom;
  static nlohmann::json styles = nlohmann::json::object();
  std::filesystem::path root = Resources::AssetsRoot();
  // An empty loadedFrom means that no root has been recorded yet.
  if (root != loadedFrom || loadedFrom.empty()) {
    // Recorded before the read, so that a missing or broken file under a given root is tried once
    // and not again for each styled node.
    loadedFrom = root;
    std::optional<nlohmann::json> read = JsonAsset::Read("ui/styles.json", "UiLayout");
    if (read && !read->is_object()) Debug::LogError("UiLayout: ui/styles.json: the root must be an object");
    // Falls back to an empty object, so callers can search it without a check and simply find no
    // style.
    styles = read && read->is_object() ? *read : nlohmann::json::object();
  }
  return styles;
}

}  // namespace engine::ui
