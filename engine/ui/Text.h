// A label: text in DejaVu Sans (or Bold) laid out in the element's rectangle.
//
// It takes the rich-text subset of RichText, reports its measured size to layout groups and fitters,
// and raises onLayoutChanged whenever a change may alter that size.
#pragma once

#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/TextLayout.h"

namespace engine::ui {

enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };

class Text : public Graphic, public LayoutSource {
 public:
  /// Where the lines sit in the rectangle; changes no size.
  TextAnchor alignment = TextAnchor::UpperLeft;
  Event<> onLayoutChanged;

  const std::string& text() const { return text_; }
  void SetText(std::string text);
  float fontSize() const { return settings_.fontSize; }
  void SetFontSize(float size);
  bool bold() const { return settings_.bold; }
  void SetBold(bool bold);
  float lineSpacing() const { return settings_.lineSpacing; }
  void SetLineSpacing(float spacing);
  HorizontalWrapMode horizontalOverflow() const { return wrap_; }
  void SetHorizontalOverflow(HorizontalWrapMode mode);
  VerticalWrapMode verticalOverflow() const { return truncate_; }
  void SetVerticalOverflow(VerticalWrapMode mode);
  bool supportRichText() const { return settings_.richText; }
  void SetSupportRichText(bool on);

  /// Width of the longest line, unwrapped.
  float preferredWidth() const;
  /// Height of the lines wrapped at the current width (when wrapping), never truncated.
  float preferredHeight() const;
  /// The lines as drawn in the current rectangle.
  const TextLayout& layout() const;

  float minSize(Axis) const override { return 0; }
  float preferredSize(Axis axis) const override;
  float flexibleSize(Axis) const override { return -1; }

  void Emit(std::vector<DrawCommand>& out, float alpha) const override;

 private:
  template <class T>
  void Set(T& field, T value);
  const TextLayout& Cached(Vector2 box, bool wrap, bool truncate) const;

  std::string text_;
  TextLayout::Settings settings_;
  HorizontalWrapMode wrap_ = HorizontalWrapMode::Wrap;
  VerticalWrapMode truncate_ = VerticalWrapMode::Truncate;
  struct CacheEntry {
    Vector2 box;
    bool wrap;
    bool truncate;
    TextAnchor alignment;
    TextLayout layout;
  };
  mutable std::vector<CacheEntry> cache_;
};

}  // namespace engine::ui
