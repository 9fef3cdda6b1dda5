/*
 * Lays a label out on demand and turns the result into glyph draw commands. Setters go through
 * Set, which drops the cached layouts and raises onLayoutChanged; measuring and drawing then go
 * through Cached, which builds a layout or reuses one. The public alignment field bypasses Set, so
 * it is part of the cache key instead.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine::ui {
namespace {

// Measuring, laying out for drawing and one spare: enough that a rebuild does not thrash.
constexpr std::size_t kCacheSize = 3;

}  // namespace

template <class T>
void Text::Set(T& field, T value) {
  // An equal value raises no event, so setting the same text repeatedly costs no new layout.
  if (field == value) return;
  field = std::move(value);
  cache_.clear();
  onLayoutChanged.Invoke();
}

void Text::SetText(std::string text) {
  Set(text_, std::move(text));
}
void Text::SetFontSize(float size) {
  Set(settings_.fontSize, size);
}
void Text::SetBold(bool bold) {
  Set(settings_.bold, bold);
}
void Text::SetLineSpacing(float spacing) {
  Set(settings_.lineSpacing, spacing);
}
void Text::SetHorizontalOverflow(HorizontalWrapMode mode) {
  Set(wrap_, mode);
}
void Text::SetVerticalOverflow(VerticalWrapMode mode) {
  Set(truncate_, mode);
}
void Text::SetSupportRichText(bool on) {
  Set(settings_.richText, on);
}

// The reference points into cache_ and holds until the next call that adds an entry or a setter
// that clears it.
const TextLayout& Text::Cached(Vector2 box, bool wrap, bool truncate) const {
  for (const CacheEntry& e : cache_) {
    if (e.box == box && e.wrap == wrap && e.truncate == truncate && e.alignment == alignment) return e.layout;
  }
  // Entries are appended, so the first is the oldest built.
  if (cache_.size() >= kCacheSize) cache_.erase(cache_.begin());
  TextLayout::Settings s = settings_;
  s.alignment = alignment;
  s.wrap = wrap;
  s.truncate = truncate;
  cache_.push_back({box, wrap, truncate, alignment, TextLayout::Build(text_, s, box)});
  return cache_.back().layout;
}

float Text::preferredWidth() const {
  return Cached({INFINITY, INFINITY}, false, false).size.x;
}

float Text::preferredHeight() const {
  const RectTransform* rt = rectTransform();
  // Without a RectTransform there is no width to wrap at, so the text is measured unwrapped.
  bool wrap = wrap_ == HorizontalWrapMode::Wrap && rt;
  return Cached({wrap ? rt->rect().width : INFINITY, INFINITY}, wrap, false).size.y;
}

float Text::preferredSize(Axis axis) const {
  return axis == Axis::Horizontal ? preferredWidth() : preferredHeight();
}

const TextLayout& Text::layout() const {
  const RectTransform* rt = rectTransform();
  Vector2 box = rt ? rt->rect().size() : Vector2{};
  return Cached(box, wrap_ == HorizontalWrapMode::Wrap, truncate_ == VerticalWrapMode::Truncate);
}

void Text::Emit(std::vector<DrawCommand>& out, float alpha) const {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  const TextLayout& l = layout();
  Rect local = rt->rect();
  Rect screen = rt->worldRect();
  float pixelScale = rt->lossyScale().y;
  for (const TextLayout::Line& line : l.lines) {
    // Line tops run downwards while local y runs up: with yMax 50, top 10 and ascent 12 the
    // baseline is at 28.
    float baseline = local.yMax() - line.top - line.ascent;
    for (const TextLayout::Span& span : line.spans) {
      Color base = span.style.color.value_or(color);
      // A tag's colour replaces the label's, but the label's alpha still applies: 0.5 in the tag
      // and 0.5 in the label give 0.25.
      if (span.style.color) base.a *= color.a;
      DrawCommand c = MakeCommand(DrawCommand::Kind::Glyphs, base, alpha);
      if (c.color.a <= 0) continue;
      c.rect = screen;
      c.bold = span.style.bold;
      c.pixelSize = span.style.size * pixelScale;
      for (const TextLayout::Glyph& g : span.glyphs) {
        // Blanks draw nothing; the glyphs after them already carry their own x.
        if (g.codepoint == U' ' || g.codepoint == U'\t') continue;
        Vector3 p = rt->TransformPoint({local.x + line.left + g.x, baseline, 0});
        c.glyphs.push_back({g.codepoint, {p.x, p.y}});
      }
      if (!c.glyphs.empty()) out.push_back(std::move(c));
    }
  }
}

}  // namespace engine::ui
